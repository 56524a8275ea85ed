# SPDX-License-Identifier: GPL-3.0-or-later
# A line of one long word, such as the summary's CSV header, cannot be justified: it is
# set as it stands, without filling.
s/^([^ .\\][^ ]{60,})$/.nf\n\1\n.fi/
