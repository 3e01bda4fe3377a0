// The program's mails as they would go: the envelope and the headers built from names and
// addresses that never inject a header, blind copies out of the headers, the pictures inside a
// multipart/related body and the files attached under safe names; settings that cannot be used
// never reach a server; the MHTML document read back.
#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <vector>

#include "platform/Courrier.h"

using namespace platform;

namespace {

// Base64 turns four characters into at most three bytes, so a buffer as long as the encoded text
// is large enough; `n` receives the real length and the buffer is cut to it. CR and LF are
// ignored, so a body wrapped over several lines decodes as one. Any other foreign character makes
// the call fail, and "<invalide>" then shows up in the failed comparison.
std::string Decoder64(const std::string& b64) {
  std::string r(b64.size(), '\0');
  std::size_t n = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(r.data()), r.size(), b64.data(), b64.size(), "\r\n", &n,
                        nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return "<invalide>";
  r.resize(n);
  return r;
}

// A header line holding a CR or LF would be read by a server as two headers, so each line must be
// free of both.
bool SansSautDeLigne(const std::vector<std::string>& lignes) {
  for (const std::string& l : lignes)
    if (l.find_first_of("\r\n") != std::string::npos) return false;
  return true;
}

TEST(Courrier, RecipientsGoToTheEnvelopeAndOnlyDirectAndCopyToTheHeaders) {
  TCourrier c;
  // The first address has blanks around it and quotes in its name; the second carries a line break
  // followed by a header of its own, which must not survive.
  c.A = {{"Élodie \"Lo\" Martin", " elodie@ecole.fr "}, {"Paul", "paul@ecole.fr\r\nBcc: tous@ecole.fr"}};
  // The last two entries are refused as addresses: one has no address form, the other puts a name
  // and angle brackets where the bare address belongs.
  c.Cc = {{"Dir\\ection", "direction@ecole.fr"}, {"", "pas une adresse"}, {"", "Paul <p@ecole.fr>"}};
  // The second blind copy repeats a direct recipient, so the envelope must merge the two.
  c.Cci = {{"Secret", "secret@ecole.fr"}, {"", "elodie@ecole.fr"}};
  c.Sujet = "Planning de Zoé\r\nBcc: tous@ecole.fr";
  c.Agent = "Brevanor";
  const TCourrierCompose m = ComposerCourrier(c, "ecole@example.org");
  ASSERT_EQ(m.Erreur, "");
  EXPECT_EQ(m.De, "<ecole@example.org>");
  // The envelope keeps the order direct, copy, blind copy.
  EXPECT_EQ(m.Destinataires, (std::vector<std::string>{"<elodie@ecole.fr>", "<paul@ecole.fr>", "<direction@ecole.fr>",
                                                       "<secret@ecole.fr>"}))
      << "each address once, cut at its control character";
  // Refused entries come back as they were given, so the caller can show them, and they do not
  // stop the others from going.
  EXPECT_EQ(m.Rejetes, (std::vector<std::string>{"pas une adresse", "Paul <p@ecole.fr>"}));
  EXPECT_TRUE(SansSautDeLigne(m.EnTetes));
  // From, To, Cc, Subject and X-Mailer: no header stands for the blind copies.
  ASSERT_EQ(m.EnTetes.size(), 5u);
  EXPECT_EQ(m.EnTetes[0], "From: <ecole@example.org>");
  // `rfind(text, 0) == 0` tests for a prefix only. A name with an accent becomes a base64 encoded
  // word, while its address stays readable outside it.
  EXPECT_EQ(m.EnTetes[1].rfind("To: =?UTF-8?B?", 0), 0u) << m.EnTetes[1];
  EXPECT_NE(m.EnTetes[1].find("<elodie@ecole.fr>, \"Paul\" <paul@ecole.fr>"), std::string::npos) << m.EnTetes[1];
  // A backslash inside a quoted name is doubled; unescaped the C++ literal reads "Dir\\ection".
  EXPECT_EQ(m.EnTetes[2], "Cc: \"Dir\\\\ection\" <direction@ecole.fr>");
  EXPECT_EQ(m.EnTetes[3].rfind("Subject: =?UTF-8?B?", 0), 0u);
  EXPECT_EQ(m.EnTetes[4], "X-Mailer: Brevanor");
  for (const std::string& h : m.EnTetes) EXPECT_EQ(h.find("secret"), std::string::npos) << h;
  // The encoded subject reads back as sent, its line break a blank.
  std::string sujet;
  // A long subject may be split into several encoded words. The opening "=?UTF-8?B?" is 10
  // characters long, and as base64 has no "?", the next "?=" closes the word; joining the decoded
  // pieces gives the whole subject.
  for (std::size_t p = m.EnTetes[3].find("=?UTF-8?B?"); p != std::string::npos; p = m.EnTetes[3].find("=?UTF-8?B?", p + 1))
    sujet += Decoder64(m.EnTetes[3].substr(p + 10, m.EnTetes[3].find("?=", p + 10) - p - 10));
  // CR and LF each become one blank, hence the two blanks before "Bcc:".
  EXPECT_EQ(sujet, "Planning de Zoé  Bcc: tous@ecole.fr");
}

TEST(Courrier, NothingGoesWithoutAValidSenderOrRecipient) {
  TCourrier c;
  // A domain without a dot is refused, which leaves the mail without a recipient.
  c.A = {{"", "a@ecole"}};
  // The refusals are the keys of their texts, which the caller translates.
  EXPECT_EQ(ComposerCourrier(c, "ecole@example.org").Erreur, CleCourrierAucunDestinataire);
  c.A = {{"", "a@ecole.fr"}};
  // A recipient is cut at its control character, but a sender holding one is refused outright.
  EXPECT_EQ(ComposerCourrier(c, "ecole@example.org>\r\nRCPT TO:<x@y.fr").Erreur, CleCourrierExpediteurNonValide);
  c.A.clear();
  // Blind copies alone are enough to send; the To header then holds an empty group in place of
  // their addresses.
  c.Cci = {{"", "a@ecole.fr"}};
  const TCourrierCompose m = ComposerCourrier(c, "ecole@example.org");
  EXPECT_EQ(m.Erreur, "");
  EXPECT_EQ(m.EnTetes[1], "To: undisclosed-recipients:;");
}

TEST(Courrier, PicturesAreInsideTheBodyAndFilesAttachedUnderSafeNames) {
  TCourrier c;
  c.A = {{"", "a@ecole.fr"}};
  c.CorpsHtml = "<html><body>Bonjour</body></html>";
  c.Images = {{"/tmp/run/Elodie_Martin_1.png", "Elodie_Martin_1.png", "image/png"}};
  c.AjusterImages = true;
  // The first name holds quotes, a line break, a colon and an accent; the second file has neither
  // name nor type, so both must be derived.
  c.Joints = {{"/tmp/run/x.pdf", "Votre \"planning\"\r\n: été.pdf", "application/pdf"}, {"/tmp/run/y.zip", "", ""}};
  const TCourrierCompose m = ComposerCourrier(c, "ecole@example.org");
  ASSERT_EQ(m.Parties.size(), 3u);
  const TPartieCourrier& liee = m.Parties[0];
  EXPECT_EQ(liee.Type, "multipart/related");
  ASSERT_EQ(liee.Parties.size(), 2u);
  EXPECT_EQ(liee.Parties[0].Type, "text/html; charset=us-ascii");
  EXPECT_EQ(liee.Parties[0].Encodage, "quoted-printable");
  // The picture is added just before the closing body tag. Its "cid:" address must match the
  // Content-ID of the next part, which has the same identifier in angle brackets.
  EXPECT_EQ(liee.Parties[0].Donnees,
            "<html><body>Bonjour<p><img src=\"cid:image1@brevanor\" alt=\"Elodie_Martin_1.png\" "
            "style=\"max-width:100%;height:auto\"></p></body></html>");
  const TPartieCourrier& image = liee.Parties[1];
  EXPECT_EQ(image.Fichier, "/tmp/run/Elodie_Martin_1.png");
  EXPECT_EQ(image.Encodage, "base64");
  EXPECT_EQ(image.NomFichier, "") << "shown inline, not attached";
  EXPECT_EQ(image.EnTetes, (std::vector<std::string>{"Content-ID: <image1@brevanor>",
                                                     "Content-Disposition: inline; filename=\"Elodie_Martin_1.png\""}));
  // Quotes, line break and colon are gone and the accents dropped, so the name cannot end its
  // quoted header value early.
  EXPECT_EQ(m.Parties[1].NomFichier, "Votre planning ete.pdf");
  EXPECT_EQ(m.Parties[1].Type, "application/pdf");
  EXPECT_EQ(m.Parties[2].NomFichier, "y.zip") << "the file's own name, never its folder";
  EXPECT_EQ(m.Parties[2].Type, "application/octet-stream");
  // Without pictures the body is the message's first part.
  c.Images.clear();
  EXPECT_EQ(ComposerCourrier(c, "ecole@example.org").Parties[0].Type, "text/html; charset=us-ascii");
}

TEST(Courrier, SettingsThatCannotBeUsedNeverReachAServer) {
  struct Cas {
    const char* Serveur;
    const char* Expediteur;
    bool Valide;
  } cas[] = {{"smtps://mail.example.org:465", "ecole@example.org", true},
             {"smtp://mail.example.org:587", "ecole@example.org", true},
             {"ftp://mail.example.org", "ecole@example.org", false},
             {"smtps://", "ecole@example.org", false},
             {"smtps://user@mail.example.org", "ecole@example.org", false},
             {"smtps://mail.example.org\r\nRCPT", "ecole@example.org", false},
             {"smtps://mail.example.org", "", false},
             {"smtps://mail.example.org", "ecole@example.org\r\nBcc: x@y", false}};
  TCourrier c;
  // The mail itself has a valid recipient, so a refusal can only come from the settings.
  c.A = {{"", "a@ecole.fr"}};
  for (const Cas& k : cas) {
    TParametresSmtp p;
    p.Serveur = k.Serveur;
    p.Expediteur = k.Expediteur;
    EXPECT_EQ(ParametresSmtpUtilisables(p), k.Valide) << k.Serveur << " " << k.Expediteur;
    // Sending and testing are called for the refused settings only, so this test contacts no
    // server; both must give the same key.
    if (!k.Valide) {
      EXPECT_EQ(EnvoyerCourrierSmtp(p, c), CleCourrierParametresRefuses);
      EXPECT_EQ(TesterConnexionSmtp(p), CleCourrierParametresRefuses);
    }
  }
}

TEST(Courrier, TextsBecomeUsAsciiHtml) {
  // é is code point 233. CR LF counts as one line end and a lone LF as one too, so each gives a
  // single <BR>.
  EXPECT_EQ(TexteHtmlCourrier("Zoé <b>&\"\r\nfin\n."), "Zo&#233; &lt;b&gt;&amp;&quot;<BR>fin<BR>.");
  // Text that is already HTML keeps its tags and line ends; only characters outside ASCII change.
  EXPECT_EQ(HtmlAsciiCourrier("<p>Zoé\r\n</p>"), "<p>Zo&#233;\r\n</p>");
  // C3 opens a two-byte sequence that never ends, so it reads as U+FFFD, 65533 in decimal.
  EXPECT_EQ(TexteHtmlCourrier("\xC3"), "&#65533;") << "a cut character";
  // Plain ASCII goes through without being made an encoded word.
  EXPECT_EQ(EnTeteCourrier("Planning"), "Planning");
}

TEST(Courrier, TheMhtmlDocumentHoldsItsPicturesAsItsPageNamesThem) {
  // The picture mixes a byte above 127, line ends and 200 control bytes, so any conversion of its
  // content as text would show.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\x01');
  const std::string d = DocumentMhtml("<b>A&B</b> été", {{"A_B_1.png", png}, {"A_B_2.png", "x"}});
  const std::string limite = "----=_Brevanor_MHTML_Partie";
  ASSERT_EQ(d.rfind("MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"" + limite + "\"", 0), 0u);
  // The parts between the boundaries: the page, then each picture.
  std::vector<std::string> parties;
  // A part starts after "--", the boundary and CR LF, which is the boundary's length plus 4, and
  // runs to the next "--" and boundary. Two more hyphens there mark the closing boundary and end
  // the loop; a missing boundary leaves too few parts for the count below.
  for (std::size_t p = d.find("--" + limite + "\r\n"); p != std::string::npos;) {
    const std::size_t debut = p + limite.size() + 4, fin = d.find("--" + limite, debut);
    if (fin == std::string::npos) break;
    parties.push_back(d.substr(debut, fin - debut));
    p = d.compare(fin + limite.size() + 2, 2, "--") == 0 ? std::string::npos : fin;
  }
  ASSERT_EQ(parties.size(), 3u);
  // The first empty line ends a part's headers; the line end before the next boundary is ignored
  // by the decoding.
  const auto corps = [](const std::string& partie) { return Decoder64(partie.substr(partie.find("\r\n\r\n") + 4)); };
  const std::string page = corps(parties[0]);
  EXPECT_NE(page.find("<h1>&lt;b&gt;A&amp;B&lt;/b&gt; &#233;t&#233;</h1>"), std::string::npos) << page;
  EXPECT_NE(page.find("<img src=\"file:///A_B_1.png\""), std::string::npos) << page;
  EXPECT_NE(parties[1].find("Content-Location: file:///A_B_1.png\r\n"), std::string::npos);
  EXPECT_EQ(corps(parties[1]), png);
  EXPECT_EQ(corps(parties[2]), "x");
  EXPECT_EQ(d.substr(d.size() - limite.size() - 6), "--" + limite + "--\r\n");
}

}  // namespace
