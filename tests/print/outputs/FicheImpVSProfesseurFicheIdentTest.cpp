// The teacher identity and service sheet dialog, opened headless on a school built by the
// product's orders with the program's printing side: its thirteen boxes and their defaults, the
// service statement printed one PDF file a teacher (read by pdftotext), and the mailing: each
// teacher with an address gets one message with his own statement, the others a paper sheet in
// mail mode 1 (a recording sender, nothing sent).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "OutilsCibleMail.h"
#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/people/InfosProfesseurs.h"
#include "print/lists/EtatServicesImp.h"
#include "print/outputs/FicheImpVSProfesseurFicheIdent.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// The teachers of the base: the selection is the list given, all of them for the other choices.
struct TSourcesProfesseursVs : ISourcesRessourcesImp {
  TNetBase* Base = nullptr;
  std::vector<std::uint32_t> Selection;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    std::vector<TEntreeRessourceImp> r;
    if (genre != ChoixListeImpProfesseurs) return r;
    if (choix == 0) {
      for (std::uint32_t p : Selection) r.push_back({p, GenreImpProfesseur, 0});
      return r;
    }
    (void)TAccesProfesseurs::PourChaque(Base, 2, [&](std::uint32_t p) {
      r.push_back({p, GenreImpProfesseur, 0});
      return false;
    });
    return r;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class FicheImpVSProfesseur : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-vs", essai::DescriptionEcoleSimple(4, 2, 3, 2, 1), 2);
    Fichier = Dossier / "etats.pdf";
    Sources.Base = Base;
  }
  void Courant(std::uint32_t p) { ASSERT_TRUE(TAccesProfesseurs::Table(Base)->AllerA(p)); }
  void Email(std::uint32_t p, const char* adresse) {
    Courant(p);
    ASSERT_TRUE(ModifierEmailProfesseur(Base, adresse));
  }
  // The teacher's address and telephones in his information record.
  void Adresse(std::uint32_t p, const char* rue, const char* tel2) {
    TypeInfosProfesseur a;
    TInfosProfesseur::InitialiserArticle(Base, a, p);
    EcrireTexteCourt(&a.Adresse1, 32, rue);
    EcrireTexteCourt(&a.CodePostal, 5, "75011");
    EcrireTexteCourt(&a.NumeroTel1, 20, "0102030405");
    EcrireTexteCourt(&a.NumeroTel2, 20, tel2);
    ASSERT_TRUE(CreerInfosProfesseurSurModele(Base, a));
  }
  std::unique_ptr<TFicheImpVSProfesseurFicheIdent> Ouvrir(TProprietes& sac) {
    TEnvironnementFicheVS e;
    e.Base = Base;
    e.Sources = &Sources;
    e.Colonnes = &Colonnes;
    e.Mode = TypeGroupeZOK;
    e.EnTetesAffichage = EnTetes;
    e.Envoi = &Envoi;
    e.ChoisirDestinataires = [this](TOptionsCibleEmailZOK& o) {
      o.Mode = ModeEmail;
      return true;
    };
    e.AfficherBilan = [this](const TBilanEmailCours& b) { Bilan = b; };
    e.DossierPiecesJointes = (Dossier / "pieces").string();
    auto d = std::unique_ptr<TFicheImpVSProfesseurFicheIdent>(TFicheImpVSProfesseurFicheIdent::Creer(std::move(e)));
    d->Proprietes = &sac;
    d->show();
    return d;
  }
  void Imprimer(TFicheImpVSProfesseurFicheIdent& d, std::int32_t cible, std::uint8_t choix) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(cible), Qt::LeftButton);
    ASSERT_EQ(panneau.Modele().NumeroCible(), cible);
    panneau.Modele().SetChoixDonnees(choix);
    if (cible == CibleImpPDF) panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = true;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  }
  static std::string Texte(const fs::path& f) { return essai::Commande("pdftotext -layout '" + f.string() + "' -"); }
  std::string Nom(std::uint32_t p) const { return TAccesProfesseurs::GetNom(Base, p); }

  TSourcesProfesseursVs Sources;
  TEnTetesListeProfesseurs EnTetes;
  essai::TEnvoiEmploiEssai Envoi;
  std::uint8_t ModeEmail = 1;
  TBilanEmailCours Bilan;
};

}  // namespace

// The boxes follow the reference teacher's data and a saved value overrides them; a box
// changes its option, written back at closing.
TEST_F(FicheImpVSProfesseur, TheThirteenBoxesTakeTheReferenceTeachersDefaults) {
  const std::uint32_t p = Ecole.Professeurs[1];
  Email(p, "prof1@ecole.fr");
  Sources.Selection = {p};
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  sac->Ajouter("BTelephone2", ValeurPropBooleen(true));
  auto d = Ouvrir(*sac);
  const auto coche = [&](const char* nom) {
    auto* c = dynamic_cast<TBVSkinCheckBox*>(d->ControleMembre(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c != nullptr && c->Checked();
  };
  EXPECT_TRUE(coche("CheckBoxEmail"));             // the reference teacher has an address
  EXPECT_TRUE(coche("CheckBoxSignatureChefEtb"));  // on with a teacher
  EXPECT_TRUE(coche("CheckBoxTelephone2"));        // the saved value
  EXPECT_FALSE(coche("CheckBoxTelephone1"));
  EXPECT_FALSE(coche("CheckBoxNoInsee"));
  auto* signature = dynamic_cast<TBVSkinCheckBox*>(d->ControleMembre("CheckBoxSignatureChefEtb"));
  ASSERT_NE(signature, nullptr);
  EXPECT_EQ(signature->Caption(), QString::fromStdString(TraduireOuCle("FicImpVSProfesseurFicheIdentSignatureChefEtb")));
  QTest::mouseClick(signature, Qt::LeftButton);
  EXPECT_FALSE(d->Etat().Options.SignatureChefEtb);
  d->close();
  EXPECT_FALSE(sac->LireBooleen("BSignatureChefEtb", true));
  EXPECT_TRUE(sac->LireBooleen("BEmail", false));
}

// One PDF file a teacher, named after his name and first name, each with his own statement;
// the head's signature off leaves only the teacher's; a teacher without an address prints no
// SMS box, one with an address and a second telephone does; a telephone whose option is off is
// not printed.
TEST_F(FicheImpVSProfesseur, OneStatementAPdfFileEachTeacherOnItsPages) {
  const std::uint32_t avec = Ecole.Professeurs[0], sans = Ecole.Professeurs[1];
  Adresse(avec, "12 rue des Lilas", "0601020304");
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  sac->Ajouter("BSignatureChefEtb", ValeurPropBooleen(false));
  sac->Ajouter("BTelephone1", ValeurPropBooleen(false));
  sac->Ajouter("BTelephone2", ValeurPropBooleen(true));
  Sources.Selection = {avec, sans};
  auto d = Ouvrir(*sac);
  (void)Rendu(*d, "fiche-vs-dialogue");
  Imprimer(*d, CibleImpPDF, 0);
  EXPECT_EQ(d->ModalResult, 1);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  for (std::uint32_t p : {avec, sans}) {
    const std::string prenom = TAccesProfesseurs::GetPrenom(Base, p);
    const auto f = std::find_if(fichiers.begin(), fichiers.end(), [&](const fs::path& x) {
      return x.filename().string().find(Nom(p)) != std::string::npos &&
             x.filename().string().find(prenom) != std::string::npos;
    });
    ASSERT_NE(f, fichiers.end()) << Nom(p);
    const std::string texte = Texte(*f);
    EXPECT_NE(texte.find(TraduireOuCle("FicImpVSProfesseurFicheIdentETATDESSERVICESDE")), std::string::npos);
    EXPECT_NE(texte.find(Nom(p)), std::string::npos);
    EXPECT_EQ(texte.find(TraduireOuCle("FicImpVSProfesseurFicheIdentDateetSignatureChefEtablissement")),
              std::string::npos);
    EXPECT_NE(texte.find(TraduireOuCle("FicImpVSProfesseurFicheIdentDateetSignaturedelenseignant")), std::string::npos);
    const bool sms = texte.find(TraduireOuCle("FicAffInfosProfesseurSMS")) != std::string::npos;
    EXPECT_EQ(sms, p == avec) << Nom(p);
    EXPECT_EQ(texte.find("12 rue des Lilas") != std::string::npos, p == avec) << Nom(p);
    // A telephone prints only with its option.
    EXPECT_EQ(texte.find("0601020304") != std::string::npos, p == avec) << Nom(p);
    EXPECT_EQ(texte.find("0102030405"), std::string::npos) << Nom(p);
    if (p != avec) continue;
    const fs::path png = Dossier / "etat";
    (void)essai::Commande("pdftoppm -r 80 -f 1 -l 1 -singlefile -png '" + f->string() + "' '" + png.string() + "'");
    const QImage page((png.string() + ".png").c_str());
    EXPECT_FALSE(page.isNull());
    Enregistrer(page, "etat-services-page");
  }
}

// Mail mode 1: a teacher whose address is blanks gets a paper sheet and no message; each other
// one message to his own address with "Vos états de services" and his statement attached.
TEST_F(FicheImpVSProfesseur, MailOrPrintSendsOneMessageATeacherAndPrintsTheOthers) {
  const std::uint32_t a = Ecole.Professeurs[0], b = Ecole.Professeurs[1], blancs = Ecole.Professeurs[2];
  Email(a, "a@ecole.fr");
  Email(b, "b@ecole.fr");
  Email(blancs, "   ");
  Sources.Selection = {a, b, blancs};
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto d = Ouvrir(*sac);
  ASSERT_NE(d->CibleEmail(), nullptr);
  Imprimer(*d, CibleImpEmail, 0);
  EXPECT_EQ(d->ModalResult, 1);
  ASSERT_EQ(Envoi.Messages.size(), 2u);
  for (const TMessageEmailImp& m : Envoi.Messages) {
    EXPECT_EQ(m.Objet, "Vos états de services");
    EXPECT_EQ(m.Genre, destProfesseurs);
    ASSERT_EQ(m.Destinataires.size(), 1u);
    EXPECT_EQ(m.Destinataires[0], m.Ressource == a ? "a@ecole.fr" : "b@ecole.fr");
    EXPECT_FALSE(m.PiecesJointes.empty());
    for (const std::string& f : m.PiecesJointes) EXPECT_NE(f.find(NomPieceJointeImp(Nom(m.Ressource), "")), std::string::npos) << f;
  }
  EXPECT_TRUE(Bilan.Envoye);
  EXPECT_TRUE(Bilan.Papier);
  EXPECT_EQ(Bilan.Messages, 2);
  // The paper sheet is the teacher without an address's, and only his.
  const std::string papier = Texte(Dossier / "imprimante.pdf");
  EXPECT_NE(papier.find(Nom(blancs)), std::string::npos);
  EXPECT_EQ(papier.find(Nom(a)), std::string::npos);
  EXPECT_EQ(papier.find(Nom(b)), std::string::npos);
}

// Two teachers whose names give one attachment name ("Lefèvre" and "Lefevre") each get a
// picture of their own, not the other's.
TEST_F(FicheImpVSProfesseur, TeachersOfOneAttachmentNameEachGetTheirOwnPages) {
  const std::uint32_t a = Ecole.Professeurs[0], b = Ecole.Professeurs[1];
  Courant(a);
  ASSERT_TRUE(ModifierNomProfesseur(Base, "Lefèvre"));
  ASSERT_TRUE(ModifierPrenomProfesseur(Base, "Anne"));
  Courant(b);
  ASSERT_TRUE(ModifierNomProfesseur(Base, "Lefevre"));
  ASSERT_TRUE(ModifierPrenomProfesseur(Base, "Anne"));
  Email(a, "a@ecole.fr");
  Email(b, "b@ecole.fr");
  Sources.Selection = {a, b};
  ModeEmail = 0;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto d = Ouvrir(*sac);
  Imprimer(*d, CibleImpEmail, 0);
  ASSERT_EQ(Envoi.Messages.size(), 2u);
  ASSERT_FALSE(Envoi.Messages[0].PiecesJointes.empty());
  ASSERT_FALSE(Envoi.Messages[1].PiecesJointes.empty());
  EXPECT_NE(Envoi.Messages[0].PiecesJointes[0], Envoi.Messages[1].PiecesJointes[0]);
  for (const TMessageEmailImp& m : Envoi.Messages)
    for (const std::string& f : m.PiecesJointes) EXPECT_TRUE(fs::exists(f)) << f;
}

// Each choice keeps its own options across switches (the old choice's written when another is
// chosen) and the dialog reopens on the choice it was closed in, each choice's options intact;
// only the statement offers the e-mail target and only the list has the column manager.
TEST_F(FicheImpVSProfesseur, SwitchingChoicesKeepsEachChoicesOptionsAndReopensOnTheLastOne) {
  Sources.Selection = {Ecole.Professeurs[0], Ecole.Professeurs[1]};
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto d = Ouvrir(*sac);
  ASSERT_EQ(d->ChoixImpression(), TChoixFicheVS::ChoixEtat);
  EXPECT_TRUE(d->RBChoixFicheVS->Checked());
  EXPECT_EQ(sac->LireEntier("ChoixImp", -1), 2);  // written at once
  EXPECT_EQ(d->height(), 708);
  ASSERT_NE(d->CibleEmail(), nullptr);
  TPanneauReglagesImpression& panneau = d->SortieZOK()->Forme().Modele();
  TRapportOldListeZOK& etat = d->SortieZOK()->RapportListe();
  const auto taille = [](TRapportListeZOK& r) { return r.GetOptionsListe().Police.TailleSouhaitee; };
  etat.GetOptionsListe().Police.TailleSouhaitee = 7;

  QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
  ASSERT_EQ(d->ChoixImpression(), TChoixFicheVS::ChoixListe);
  ASSERT_NE(d->ListeProfesseurs(), nullptr);
  EXPECT_NE(d->Gestionnaire(), nullptr);
  EXPECT_EQ(d->CibleEmail(), nullptr);
  EXPECT_EQ(panneau.Cibles.GetCible(CibleImpEmail), nullptr);
  EXPECT_EQ(panneau.Rapport, d->RapportChoix());
  EXPECT_TRUE(d->SortieZOK()->Organisateur().isVisibleTo(d.get()));
  EXPECT_TRUE(d->ControleMembre("CheckBoxEmail")->parentWidget()->isHidden());
  d->RapportChoix()->GetOptionsListe().Police.TailleSouhaitee = 9;
  (void)Rendu(*d, "fiche-vs-dialogue-liste");

  QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
  ASSERT_EQ(d->ChoixImpression(), TChoixFicheVS::ChoixFiche);
  ASSERT_NE(d->Fiches(), nullptr);
  EXPECT_EQ(d->Gestionnaire(), nullptr);
  EXPECT_NE(taille(*d->RapportChoix()), 9);
  EXPECT_FALSE(d->RapportChoix()->GetOptionsListe().AvecTitre);
  d->RapportChoix()->GetOptionsListe().Police.TailleSouhaitee = 8;

  QTest::mouseClick(d->RBChoixFicheVS, Qt::LeftButton);
  ASSERT_EQ(d->ChoixImpression(), TChoixFicheVS::ChoixEtat);
  EXPECT_NE(d->CibleEmail(), nullptr);
  EXPECT_EQ(panneau.Rapport, &etat);
  EXPECT_EQ(taille(etat), 7);
  EXPECT_FALSE(d->ControleMembre("CheckBoxEmail")->parentWidget()->isHidden());
  QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
  EXPECT_EQ(taille(*d->RapportChoix()), 9);
  d->close();
  EXPECT_EQ(sac->LireEntier("ChoixImp", -1), 0);

  auto e = Ouvrir(*sac);
  ASSERT_EQ(e->ChoixImpression(), TChoixFicheVS::ChoixListe);
  EXPECT_TRUE(e->RBChoixListe->Checked());
  EXPECT_FALSE(e->RBChoixFicheVS->Checked());
  EXPECT_EQ(taille(*e->RapportChoix()), 9);
  QTest::mouseClick(e->RBChoixFiche, Qt::LeftButton);
  EXPECT_EQ(taille(*e->RapportChoix()), 8);
  QTest::mouseClick(e->RBChoixFicheVS, Qt::LeftButton);
  EXPECT_EQ(taille(e->SortieZOK()->RapportListe()), 7);
}

// The list's organiser titles the columns as the teachers' display does: the family column
// after the display's family set, the others after the catalogue.
TEST_F(FicheImpVSProfesseur, TheListsOrganiserTakesTheTeacherDisplaysColumnLabels) {
  EnTetes.JeuFamilles = "Pôles de l'équipe";
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto d = Ouvrir(*sac);
  QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
  ASSERT_EQ(d->ChoixImpression(), TChoixFicheVS::ChoixListe);
  const auto& titre = d->SortieZOK()->Organisateur().TitreColonne;
  ASSERT_TRUE(titre);
  EXPECT_EQ(titre("ColProfFamille"), "Pôles de l'équipe");
  std::uint32_t numero = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), TypeGroupeZOK, ListeImpProfesseurs, "ColProfNom", numero));
  const TLigneCatalogueColonne nom = Colonnes.Catalogue().Lire(numero);
  EXPECT_EQ(titre("ColProfNom"), nom.TitreLong.empty() ? nom.TitreCourt : nom.TitreLong);
}

// The list and the contact sheets printed to PDF: the list holds the teacher with a career
// record on his line under the grade's heading, not the teacher without one; the sheets give
// one document a teacher.
TEST_F(FicheImpVSProfesseur, TheListAndTheContactSheetsPrintToPdf) {
  const std::uint32_t avec = Ecole.Professeurs[0], sans = Ecole.Professeurs[1];
  Adresse(avec, "12 rue des Lilas", "");
  Sources.Selection = {avec, sans};
  // The grade's code printed first.
  std::uint32_t numero = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), TypeGroupeZOK, ListeImpProfesseurs, "ColProfCodeGrade", numero));
  TLigneCatalogueColonne grade = Colonnes.Catalogue().Lire(numero);
  grade.Options |= BitColonnePeutEtreAffichee | BitColonneAffichee;
  grade.NumeroColonne = -1;
  Colonnes.Catalogue().Ecrire(numero, grade);
  const auto imprimer = [&](TFicheImpVSProfesseurFicheIdent& d, bool unParProfesseur) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    panneau.Modele().SetChoixDonnees(0);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = unParProfesseur;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  };
  {
    TPossede<TProprietes> sac = CreerPossede<TProprietes>();
    auto d = Ouvrir(*sac);
    QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
    imprimer(*d, false);
    EXPECT_EQ(d->ModalResult, 1);
    ASSERT_TRUE(fs::exists(Fichier));
    const std::string texte = Texte(Fichier);
    EXPECT_NE(texte.find(Nom(avec)), std::string::npos) << texte;
    EXPECT_EQ(texte.find(Nom(sans)), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireOuCle("WinAffVSProfesseurGrade")), std::string::npos) << texte;
    fs::remove(Fichier);
  }
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto d = Ouvrir(*sac);
  QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
  imprimer(*d, true);
  EXPECT_EQ(d->ModalResult, 1);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  std::vector<bool> trouves(2, false);
  for (const fs::path& f : fichiers) {
    const std::string texte = Texte(f);
    EXPECT_EQ(texte.find(TraduireOuCle("FicheImpVSProfesseurFicheIdentEtatsServices")), std::string::npos);
    trouves[0] = trouves[0] || texte.find(Nom(avec)) != std::string::npos;
    trouves[1] = trouves[1] || texte.find(Nom(sans)) != std::string::npos;
  }
  EXPECT_EQ(trouves, (std::vector<bool>{true, true}));
}

}  // namespace brevanor::test
