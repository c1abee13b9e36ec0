object Form1: TForm1
  object Grid1: TStringGrid
  end
end
