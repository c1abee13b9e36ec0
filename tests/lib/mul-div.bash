# Windows' MulDiv, for the tests to work the scaling rule out on their own: Value * Multiplier
# / Divisor, rounded to the nearest whole number, halves away from zero.
#
#   mul_div VALUE MULTIPLIER DIVISOR
mul_div() {
    local product=$(($1 * $2)) divisor=$3 sign=1
    (((product < 0) != (divisor < 0))) && sign=-1
    product=${product#-} divisor=${divisor#-}
    echo $((sign * ((2 * product + divisor) / (2 * divisor))))
}
