// The mails of the council plannings: addresses made safe, tags replaced with names kept as
// text, picture names, the participants each pass keeps and the mails of a run by send mode
// and recipient kind, sent through a recording fake.
#include "meetings/ui/councils/models/CourriersPlanningConseils.h"

#include <gtest/gtest.h>

#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

struct TEnvoiEnregistre : IEnvoiEmailEmploi {
  std::vector<TMessageEmailImp> Envoyes;
  bool Envoyer(const std::vector<TMessageEmailImp>& m) override {
    Envoyes.insert(Envoyes.end(), m.begin(), m.end());
    return true;
  }
};

void OptionsProfesseurs(TOptionsCibleEmailZOK& o, std::uint8_t mode, std::uint8_t genres) {
  o.SetProposes(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  o.SetDestinataires(genres);
  o.Mode = mode;
  o.SetTextes(destProfesseurs, "Votre planning des conseils de classe", "Bonjour <<Nom professeur>>,\r\nvoici.",
              "Votre planning des conseils de classe");
  o.SetTextes(destAutres, "Planning de <<Nom professeur>>", "Le planning de <<Nom professeur>>.", "Planning");
}
// The options made for the case.
struct TOptionsEssai {
  TOptionsCibleEmailZOK Options;
  TOptionsEssai(std::uint8_t mode, std::uint8_t genres) { OptionsProfesseurs(Options, mode, genres); }
};

const std::vector<TParticipantCourrier> Trois = {
    {1, "Élodie Martin", "elodie.martin@ecole.fr"}, {2, "Paul Durand", ""}, {3, "<b>A&B</b>", "ab@ecole.fr"}};

TEST(AdresseParticipantConseil, TrimmedCutAtAControlCharacterAndOnlyOneValidAddress) {
  const struct {
    const char* brute;
    const char* attendue;
  } cas[] = {
      {"  a.b@ecole.fr ", "a.b@ecole.fr"},
      {"a.b@ecole.fr\r\nBcc: tous@ecole.fr", "a.b@ecole.fr"},
      {"a@ecole.fr; b@ecole.fr", ""},
      {"a@b@ecole.fr", ""},
      {"Paul <a@ecole.fr>", ""},
      {"a@ecole", ""},
      {"@ecole.fr", ""},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(AdresseParticipant(c.brute), c.attendue) << c.brute;
  const TAutresDestinataires autres = AutresDestinataires("x@ecole.fr; pas une adresse ;y@ecole.fr,,z@ecole");
  EXPECT_EQ(autres.Valides, (std::vector<std::string>{"x@ecole.fr", "y@ecole.fr"}));
  EXPECT_EQ(autres.Rejetes, (std::vector<std::string>{"pas une adresse", "z@ecole"}));
}

TEST(BalisesCourrierConseil, NamesReplaceTheirTagsAsTextAndPicturesAreNamedInAscii) {
  const std::string html = TexteVersHtml(RemplacerBalises("Bonjour <<Nom professeur>>\r\n<<Nom classe/partie>>", "<b>A&B</b>", true));
  EXPECT_EQ(html, "Bonjour &lt;b&gt;A&amp;B&lt;/b&gt;<BR><<Nom classe/partie>>");
  EXPECT_EQ(RemplacerBalises("<<Nom élève>> et <<Nom responsable>>", "Zoé\r\nBcc: x", false), "Zoé  Bcc: x et Zoé  Bcc: x");
  const std::string personnel = "<<" + TraduireOuCle("WinImpressionCommunZOKNomPersonnel") + ">>";
  EXPECT_EQ(RemplacerBalises(personnel, "Anne", false), "Anne");
  EXPECT_EQ(NomImagePlanning("Élodie Martin", 2), "Elodie_Martin_2.png");
  EXPECT_EQ(NomImagePlanning("../../etc/passwd", 1).find('/'), std::string::npos);
  EXPECT_LE(NomImagePlanning(std::string(300, 'a'), 12).size(), 100u);
}

TEST(CourriersPlanningConseils, EachSendModeAndKindMailsAndPrintsWhomItShould) {
  const std::uint8_t profs = BitDestinataire(destProfesseurs);
  // Mode 0 and nobody with an address: nothing printed, nothing sent, the message.
  {
    TEnvoiEnregistre envoi;
    const TExecutionCourriers r =
        ExecuterCourriers({{2, "Paul Durand", ""}}, TOptionsEssai(0, profs).Options, 1, envoi);
    EXPECT_TRUE(r.Imprimes.empty());
    EXPECT_TRUE(envoi.Envoyes.empty());
    EXPECT_EQ(r.Message, "Aucun courrier n'a été envoyé.");
  }
  // Mode 1: those with an address mailed, the other printed.
  {
    TEnvoiEnregistre envoi;
    const TExecutionCourriers r = ExecuterCourriers(Trois, TOptionsEssai(1, profs).Options, 2, envoi);
    EXPECT_EQ(r.Imprimes, (std::vector<std::uint32_t>{2}));
    ASSERT_EQ(envoi.Envoyes.size(), 2u);
    EXPECT_EQ(envoi.Envoyes[0].Destinataires, (std::vector<std::string>{"elodie.martin@ecole.fr"}));
    EXPECT_EQ(envoi.Envoyes[0].Documents,
              (std::vector<std::pair<std::string, std::string>>{{"", "Votre planning des conseils de classe.pdf"}}));
    EXPECT_TRUE(envoi.Envoyes[0].ContenuHtml);
    EXPECT_EQ(envoi.Envoyes[1].Contenu, "Bonjour &lt;b&gt;A&amp;B&lt;/b&gt;,<BR>voici.");
    EXPECT_TRUE(r.Message.empty());
  }
  // Mode 2: every planning printed, those with an address also mailed.
  {
    TEnvoiEnregistre envoi;
    const TExecutionCourriers r = ExecuterCourriers(Trois, TOptionsEssai(2, profs).Options, 1, envoi);
    EXPECT_EQ(r.Imprimes, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(envoi.Envoyes.size(), 2u);
  }
  // The others chosen: nobody filtered out; one mail per participant to the typed recipients,
  // each naming its participant; an invalid typed address is dropped and named.
  {
    TOptionsEssai essai(1, profs | BitDestinataire(destAutres));
    TOptionsCibleEmailZOK& o = essai.Options;
    o.AdressesDirect = "direction@ecole.fr; faux";
    o.AdressesEnCopieCachee = "cpe@ecole.fr";
    TEnvoiEnregistre envoi;
    const TExecutionCourriers r = ExecuterCourriers(Trois, o, 1, envoi);
    EXPECT_EQ(r.Imprimes, (std::vector<std::uint32_t>{1, 2, 3}));
    std::vector<std::string> objets;
    for (const TMessageEmailImp& m : envoi.Envoyes)
      if (m.Genre == destAutres) {
        EXPECT_EQ(m.Destinataires, (std::vector<std::string>{"direction@ecole.fr"}));
        EXPECT_EQ(m.EnCopieCachee, (std::vector<std::string>{"cpe@ecole.fr"})) << "blind copies stay blind";
        objets.push_back(m.Objet);
      }
    EXPECT_EQ(objets, (std::vector<std::string>{"Planning de Élodie Martin", "Planning de Paul Durand", "Planning de <b>A&B</b>"}));
    TAutresDestinataires rejetes;
    (void)GenererCourriers(Trois, o, 1, &rejetes);
    EXPECT_EQ(rejetes.Rejetes, (std::vector<std::string>{"faux"}));
  }
  // Guardians chosen: nobody filtered out either way.
  EXPECT_EQ(FiltrerParticipants(Trois, BitDestinataire(destResponsables), 1, true).size(), 3u);
  EXPECT_EQ(FiltrerParticipants(Trois, BitDestinataire(destResponsables), 1, false).size(), 3u);
  EXPECT_EQ(FiltrerParticipants(Trois, profs, 1, true).size(), 2u);
}

// The pictures go in the body when the options show them there, fitted as asked; the printable
// version, named after the attachment title, when asked or when no picture is shown.
TEST(CourriersPlanningConseils, ThePicturesAndThePrintableVersionFollowTheOptions) {
  struct Cas {
    bool corps, imprimable;
    std::uint8_t type;
    std::size_t images;
    const char* document;  // none: no printable version
  } cas[] = {{false, true, 1, 0, "Votre planning des conseils de classe.pdf"},
             {true, true, 0, 2, "Votre planning des conseils de classe - Version Imprimable.mhtml"},
             {true, false, 0, 2, nullptr},
             {false, false, 0, 0, "Votre planning des conseils de classe - Version Imprimable.mhtml"}};
  for (const Cas& k : cas) {
    TOptionsEssai essai(0, BitDestinataire(destProfesseurs));
    essai.Options.ApercuDansEditeur = k.corps;
    essai.Options.DocumentImprimable = k.imprimable;
    essai.Options.TypeDocument = k.type;
    essai.Options.AjusterDansEditeur = true;
    const std::vector<TMessageEmailImp> m = GenererCourriers({Trois[0]}, essai.Options, 2);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Images.size(), k.images);
    if (k.images != 0) EXPECT_EQ(m[0].Images[1], "Elodie_Martin_2.png");
    EXPECT_EQ(m[0].AjusterImages, k.corps);
    ASSERT_EQ(m[0].Documents.size(), k.document != nullptr ? 1u : 0u);
    if (k.document != nullptr) EXPECT_EQ(m[0].Documents[0].second, k.document);
  }
  EXPECT_EQ(NomVersionImprimable("Planning de <<Nom professeur>>", "Zoé", 1), "Planning de Zoé.pdf");
  EXPECT_EQ(NomVersionImprimable("", "Zoé", 0), "Version Imprimable.mhtml");
  const std::string long_ = NomVersionImprimable(std::string(150, 'a') + "<<Nom professeur>>", std::string(80, 'b'), 1);
  EXPECT_EQ(long_, std::string(150, 'a') + std::string(50, 'b') + "....pdf");
}

// A sender that sent part of the mails: the run is not said to have sent nothing.
TEST(CourriersPlanningConseils, ARunSentInPartIsNotSaidToHaveSentNothing) {
  struct TEnvoiPartiel : IEnvoiEmailEmploi {
    std::size_t Partie = 0;
    bool Envoyer(const std::vector<TMessageEmailImp>&) override { return false; }
    std::size_t Envoyes() const override { return Partie; }
  } envoi;
  const TOptionsEssai essai(0, BitDestinataire(destProfesseurs));
  envoi.Partie = 1;
  TExecutionCourriers r = ExecuterCourriers(Trois, essai.Options, 1, envoi);
  EXPECT_EQ(r.Courriers.size(), 2u);
  EXPECT_TRUE(r.Message.empty());
  envoi.Partie = 0;
  r = ExecuterCourriers(Trois, essai.Options, 1, envoi);
  EXPECT_TRUE(r.Courriers.empty());
  EXPECT_EQ(r.Message, "Aucun courrier n'a été envoyé.");
}

}  // namespace
}  // namespace brevanor::test
