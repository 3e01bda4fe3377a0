// The prints' e-mails through the program's mail services, recorded in place of the server:
// settings that cannot be used send nothing and fail the run with their text; each message
// becomes one mail to its direct, copy and blind-copy recipients with a US-ASCII HTML body, its
// pictures inside and its files attached; a refused message fails the run and is counted.
#include "print/timetables/EmailEmploiSmtp.h"

#include <gtest/gtest.h>

#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

class EnvoiEmailEmploiSmtp : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::TServicesSmtp& s = platform::ServicesSmtp();
    s.LireParametres = [this] { return Parametres; };
    s.Envoyer = [this](const platform::TParametresSmtp&, const platform::TCourrier& c) {
      Envoyes.push_back(c);
      return Envoyes.size() == Refuse ? Refus : std::string();
    };
  }
  void TearDown() override { platform::RetablirServicesSmtp(); }
  platform::TParametresSmtp Parametres{"smtps://mail.example.org", "ecole@example.org", "", ""};
  std::vector<platform::TCourrier> Envoyes;
  std::size_t Refuse = 0;  // the message the server refuses (from 1), none: 0
  std::string Refus = "550 refusé";  // the refusal's text
};

TEST_F(EnvoiEmailEmploiSmtp, SettingsThatCannotBeUsedSendNothingAndFailTheRun) {
  Parametres.Serveur = "ftp://mail.example.org";
  TEnvoiEmailEmploiSmtp envoi;
  TMessageEmailImp m;
  m.Destinataires = {"a@ecole.fr"};
  EXPECT_FALSE(envoi.Envoyer({m}));
  EXPECT_TRUE(Envoyes.empty());
  EXPECT_EQ(envoi.Erreur(), TraduireOuCle("FicMenusCompleterParametresConnexion"));
  EXPECT_FALSE(envoi.Erreur().empty());
}

TEST_F(EnvoiEmailEmploiSmtp, EachMessageIsOneMailWithItsRecipientsBodyAndFiles) {
  TMessageEmailImp texte;
  texte.Destinataires = {"a@ecole.fr"};
  texte.EnCopie = {"b@ecole.fr"};
  texte.EnCopieCachee = {"c@ecole.fr"};
  texte.Objet = "Emploi du temps de Zoé";
  texte.Contenu = "Bonjour <Zoé>,\r\nvoici.";
  texte.PiecesJointes = {"/tmp/run/Zoe_1.png"};
  TMessageEmailImp html = texte;
  html.Contenu = "Bonjour <b>Zoé</b>";
  html.ContenuHtml = true;
  html.PiecesJointes.clear();
  html.Images = {"/tmp/run/Zoe_1.png"};
  html.AjusterImages = true;
  html.Documents = {{"/tmp/run/Zoe.mhtml", "Planning - Version Imprimable.mhtml"}};
  TEnvoiEmailEmploiSmtp envoi;
  ASSERT_TRUE(envoi.Envoyer({texte, html}));
  EXPECT_EQ(envoi.Erreur(), "");
  ASSERT_EQ(Envoyes.size(), 2u);
  const platform::TCourrier& a = Envoyes[0];
  ASSERT_EQ(a.A.size(), 1u);
  EXPECT_EQ(a.A[0].Adresse, "a@ecole.fr");
  ASSERT_EQ(a.Cc.size(), 1u);
  EXPECT_EQ(a.Cc[0].Adresse, "b@ecole.fr");
  ASSERT_EQ(a.Cci.size(), 1u);
  EXPECT_EQ(a.Cci[0].Adresse, "c@ecole.fr");
  EXPECT_EQ(a.Sujet, "Emploi du temps de Zoé");
  EXPECT_EQ(a.CorpsHtml, "<html><body>Bonjour &lt;Zo&#233;&gt;,<BR>voici.</body></html>");
  ASSERT_EQ(a.Joints.size(), 1u);
  EXPECT_EQ(a.Joints[0].Nom, "Zoe_1.png");
  EXPECT_EQ(a.Joints[0].Type, "image/png");
  EXPECT_TRUE(a.Images.empty());
  const platform::TCourrier& b = Envoyes[1];
  EXPECT_EQ(b.CorpsHtml, "<html><body>Bonjour <b>Zo&#233;</b></body></html>");
  ASSERT_EQ(b.Images.size(), 1u);
  EXPECT_EQ(b.Images[0].Chemin, "/tmp/run/Zoe_1.png");
  EXPECT_TRUE(b.AjusterImages);
  ASSERT_EQ(b.Joints.size(), 1u);
  EXPECT_EQ(b.Joints[0].Nom, "Planning - Version Imprimable.mhtml");
  EXPECT_EQ(b.Joints[0].Type, "application/x-mimearchive");
  // The message the server refuses: the others still go, the run fails and says how many.
  Envoyes.clear();
  Refuse = 1;
  EXPECT_FALSE(envoi.Envoyer({texte, html}));
  EXPECT_EQ(Envoyes.size(), 2u);
  EXPECT_EQ(envoi.Erreur(), "Courriers non envoyés : 1 / 2 (550 refusé)");
  EXPECT_EQ(envoi.Envoyes(), 1u);
  // A refusal of the mail layer itself is shown in the dictionary's words.
  Envoyes.clear();
  Refuse = 2;
  Refus = platform::CleCourrierAucunDestinataire;
  EXPECT_FALSE(envoi.Envoyer({texte, html}));
  EXPECT_EQ(envoi.Erreur(), "Courriers non envoyés : 1 / 2 (Aucun destinataire valide)");
}

}  // namespace
}  // namespace brevanor::test
