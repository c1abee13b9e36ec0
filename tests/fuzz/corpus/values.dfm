object Form1: TForm1
  Font.Style = [fsBold, fsShadow]
  Color = clPurplish
  Caption = 'It''s'#33 + 'joined'
end
