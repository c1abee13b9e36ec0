object Form1: TForm1
  object Memo1: TMemo
    Lines.Strings = (
      'a'
