/*
 * Answers type questions by walking the metaclass chain, comparing addresses, not names.
 */
#include "TObject.h"

namespace vcl {

bool TObject::InheritsFrom(const TMetaClass& Class) const {
    for (const TMetaClass* own = &ClassType(); own; own = own->Parent)
        if (own == &Class)
            return true;
    return false;
}

} // namespace vcl
