/*
 * Supplies the running text that page generation splits at spaces and reads in a cycle. A column
 * starts at a random number modulo the word count, so adding or removing words changes which text
 * a given seed puts on the page.
 */
#pragma once
// Ordinary English prose, the source of every generated page's words.
namespace pagegen {

// The literals join into one string, so each but the last must end in a space; without it two
// words would merge into one. A tab or line break would not separate words either. Punctuation
// stays attached: "[see page 12])" gives the words "[see", "page" and "12])". Being inline, the
// constant can be included by several source files and is still one object.
inline constexpr const char *sample_text =
    "It was a bright cold morning when the ferry left the harbour, and the passengers stood along "
    "the rail to watch the town grow small behind them. Gulls followed the wake for a while, then "
    "turned back toward the fishing boats that were coming in with the night's catch. The captain "
    "(a quiet man with a grey beard, [see page 12]) walked the deck twice (perhaps three times) before he went below to write in his log. "
    "Nobody on board could have said exactly why the crossing felt different that day. The sea was "
    "calm, the wind was light, and the island was already visible as a low blue line on the horizon. "
    "Yet there was a stillness in the air, as if the whole world were holding its breath and waiting "
    "for something to happen. A young woman with a leather satchel sat on a bench near the bow, "
    "reading a letter she had clearly read many times before. Every few minutes she looked up at the "
    "island, folded the letter, and then opened it again. An old farmer beside her (Jonas Quill, aged 71) offered an apple "
    "from his basket [a gift for the journey], which she accepted with a smile, and they began to talk about the weather, the "
    "harvest, and the price of wool at the market. By the time the ferry reached the middle of the "
    "channel, the conversation had turned to the lighthouse, which had been dark for almost a year (since the storm of 1893). "
    "The keeper had left in the winter and no one had taken his place, so ships now kept well away "
    "(at least {two} miles) from the rocks at the northern point. Some said the council could not find the money to pay a "
    "new keeper; others said nobody wanted to live alone on a rock for half the year. The woman "
    "listened carefully, and when the farmer asked where she was going, she said that she had come to "
    "see about the lighthouse herself. He laughed at first, then saw that she meant it, and fell "
    "silent for a long time. When the ferry finally docked, a small crowd had gathered on the quay, "
    "as it always did, to collect parcels, greet relatives, and hear the news from the mainland.";

} // namespace pagegen
