#pragma once

// Everything a program built on the library uses, under the names it knows them by.

#include "Dialogs.h"
#include "Exceptions.h"
#include "ShellApi.h"
#include "TApplication.h"
#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"
#include "TStaticText.h"

using namespace vcl;
