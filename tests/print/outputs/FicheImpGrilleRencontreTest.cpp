// The meeting planning print dialog, opened headless on a school built by the product's orders
// with invented families and the meetings stood in for: its refusal without data, the window
// envelope box following the orientation, each mode's own saved options, one PDF file a
// guardian read back with pdftotext, and the mailing (a recording sender, nothing sent); and
// the guardians' meeting sheets, one identity sheet a guardian of the session, and the meeting
// teachers' list with their rooms.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "OutilsCibleMail.h"
#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "print/lists/OutilsRencontresImp.h"
#include "print/outputs/FicheImpFicheIdentite.h"
#include "print/outputs/meetings/FicheImpGrilleRencontre.h"
#include "print/outputs/meetings/FicheImpRencontreListeProfesseur.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// The sender that also notes the page header's date and number at the time of sending.
struct TEnvoiEnTeteEssai : essai::TEnvoiEmploiEssai {
  std::function<const TOptionsRapport*()> Options;
  std::vector<std::pair<bool, bool>> EnTetes;
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    if (const TOptionsRapport* o = Options ? Options() : nullptr) EnTetes.emplace_back(o->EnteteDate, o->EnteteNumPage);
    return TEnvoiEmploiEssai::Envoyer(messages);
  }
};

class FicheImpGrilleRencontre : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-grille-rencontre", essai::DescriptionEcoleSimple(0, 2, 3, 2, 1), 2);
    Fichier = Dossier / "plannings.pdf";
    r.base = Base;
    r.Classes = {Ecole.Classes[0], Ecole.Classes[1]};
    Familles.Base = Base;
    Impression.AfficherMessage = [this](const std::string& texte, const std::string&) { Messages.push_back(texte); };
  }
  void Rencontre(std::uint32_t professeur, std::uint32_t eleve, std::vector<std::uint32_t> responsables,
                 std::int32_t place) {
    TRencontreImp m;
    m.Numero = static_cast<std::uint32_t>(r.Rencontres.size()) + 1;
    m.Session = 1;
    m.Professeur = professeur;
    m.Eleve = eleve;
    m.Matiere = Ecole.Matieres[0];
    m.Place = place;
    m.Duree = 15;
    m.Etat = 1;
    m.VoeuProfesseur = m.VoeuEleve = 1;
    m.Responsables = std::move(responsables);
    r.Rencontres.push_back(m);
  }
  std::unique_ptr<TFicheImpGrilleRencontre> Ouvrir(std::int32_t genre, bool avecEnvoi = false) {
    TEnvironnementFicheGrilleRencontre e;
    e.Impression = EnvironnementImpression();
    e.Rencontres = &r;
    e.Genre = genre;
    if (avecEnvoi) {
      e.Envoi = &Envoi;
      e.ChoisirDestinataires = [](TOptionsCibleEmailZOK& o) {
        o.Mode = 1;
        return true;
      };
      e.AfficherBilan = [this](const TBilanEmailCours& b) { Bilan = b; };
      e.DossierPiecesJointes = (Dossier / "pieces").string();
    }
    auto d = std::unique_ptr<TFicheImpGrilleRencontre>(TFicheImpGrilleRencontre::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    if (d->MessageImpressionImpossible.empty()) d->show();
    return d;
  }
  void Imprimer(TFicheImpGrilleRencontre& d, std::int32_t cible, std::uint8_t choix) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(cible), Qt::LeftButton);
    ASSERT_EQ(panneau.Modele().NumeroCible(), cible);
    panneau.Modele().SetChoixDonnees(choix);
    if (cible == CibleImpPDF) panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = true;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  }
  static std::string Texte(const fs::path& f) { return essai::Commande("pdftotext -layout '" + f.string() + "' -"); }
  // Two siblings with the same two guardians and a third family, each child with a meeting.
  void Familles3() {
    const std::uint32_t c = Ecole.Classes[0];
    Lea = Familles.Eleve("MARTIN", "Léa", c);
    Tom = Familles.Eleve("MARTIN", "Tom", c);
    Zoe = Familles.Eleve("BRUN", "Zoé", c);
    Mere = Familles.Responsable("MARTIN", "Claire", "", "", "claire.martin@exemple.fr");
    Pere = Familles.Responsable("MARTIN", "Paul");
    Brun = Familles.Responsable("BRUN", "Anne", "", "", "anne.brun@exemple.fr");
    Familles.Lier(Lea, Mere, Pere);
    Familles.Lier(Tom, Mere, Pere);
    Familles.Lier(Zoe, Brun);
    Rencontre(Ecole.Professeurs[0], Lea, {Mere, Pere}, 9 * 60);
    Rencontre(Ecole.Professeurs[1], Tom, {Mere, Pere}, 9 * 60 + 15);
    Rencontre(Ecole.Professeurs[0], Zoe, {Brun}, 10 * 60 + 30);
    r.Liste.Lignes = {TLigneEleveRencontre{{}, Lea, 0}, TLigneEleveRencontre{{}, Tom, 0},
                      TLigneEleveRencontre{{}, Zoe, 0}};
    r.Liste.Existe = true;
    r.Resp = {Mere, Pere, Brun};
  }

  TRencontresEssai r;
  TFamillesEssai Familles;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
  TEnvoiEnTeteEssai Envoi;
  TBilanEmailCours Bilan;
  std::vector<std::string> Messages;  // the messages the runs said
  std::uint32_t Lea = 0, Tom = 0, Zoe = 0, Mere = 0, Pere = 0, Brun = 0;
};

}  // namespace

TEST_F(FicheImpGrilleRencontre, RefusedWithoutMeetingsOrPeople) {
  TEnvironnementFicheGrilleRencontre e;
  e.Impression = EnvironnementImpression();
  auto sans = std::unique_ptr<TFicheImpGrilleRencontre>(TFicheImpGrilleRencontre::Creer(std::move(e)));
  EXPECT_EQ(sans->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  auto personne = Ouvrir(GenreRencontreProfesseurs);  // no teacher in any choice
  EXPECT_EQ(personne->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

// The guardians' dialog: the envelope box is enabled with the address in portrait only; the
// teachers' dialog hides the guardians' boxes. Each mode reads and writes its own node.
TEST_F(FicheImpGrilleRencontre, EnvelopeBoxFollowsOrientationAndEachModeKeepsItsOptions) {
  Familles3();
  auto d = Ouvrir(GenreRencontreResponsables);
  ASSERT_NE(d->Imprimable(), nullptr);
  EXPECT_FALSE(d->ModeGrille());
  QTest::mouseClick(d->CheckBoxAdresseDesParents, Qt::LeftButton);
  EXPECT_TRUE(d->Imprimable()->GetOptions().AvecAdresse);
  EXPECT_TRUE(d->CheckBoxEnveloppeAFenetre->isEnabled());
  d->QRVCLImprimante1->Modele().CliquerOrientation(false);
  EXPECT_FALSE(d->CheckBoxEnveloppeAFenetre->isEnabled());
  d->QRVCLImprimante1->Modele().CliquerOrientation(true);
  EXPECT_TRUE(d->CheckBoxEnveloppeAFenetre->isEnabled());
  (void)Rendu(*d, "grille-rencontre-dialogue");
  (void)Rendu(*d->QRVCLImprimante1->Page(1), "grille-rencontre-contenu");
  // To the grid: its own options (the address off by default), the layout group shown.
  QTest::mouseClick(d->RBChoixImpGrille, Qt::LeftButton);
  ASSERT_TRUE(d->ModeGrille());
  EXPECT_TRUE(dynamic_cast<TImprimableGrilleRencontre*>(d->Imprimable()) != nullptr);
  EXPECT_FALSE(d->Imprimable()->GetOptions().AvecAdresse);
  EXPECT_FALSE(d->CheckBoxAdresseDesParents->Checked());
  EXPECT_FALSE(d->GroupBoxDisposition->isHidden());
  d->BoxNombreHeuresParPage->setCurrentIndex(2);
  EXPECT_EQ(d->Imprimable()->GetOptions().NombreHeuresParPage, 3);
  // Back to the list: its address option as it was left.
  QTest::mouseClick(d->RBChoixImpListe, Qt::LeftButton);
  EXPECT_TRUE(d->Imprimable()->GetOptions().AvecAdresse);
  EXPECT_TRUE(d->GroupBoxDisposition->isHidden());
  EXPECT_FALSE(d->Imprimable()->GetOptions().AvecDesiderata);
  d->close();
  EXPECT_FALSE(Sac->LireBooleen("ImpressionGrille", true));
  TypeValeurProp grille, liste;
  ASSERT_TRUE(Sac->Trouver("ImpEnGrille", grille));
  ASSERT_TRUE(Sac->Trouver("ImpEnListe", liste));
  // The planning's options in each mode's node.
  const auto planning = [](const TypeValeurProp& noeud) { return noeud.Proprietes()->Lire("Imprimable1").Proprietes()->Lire("OptionsImprimable").Proprietes();
  };
  EXPECT_EQ(planning(grille)->LireEntier("NombreHeuresParPage", 0), 3);
  EXPECT_TRUE(planning(liste)->LireBooleen("AvecAdresse", false));
  EXPECT_FALSE(planning(grille)->LireBooleen("AvecAdresse", true));

  r.Profs = {Ecole.Professeurs[0]};
  auto p = Ouvrir(GenreRencontreProfesseurs);
  EXPECT_TRUE(p->CheckBoxAdresseDesParents->isHidden());
  EXPECT_TRUE(p->CheckBoxPrenomProf->isHidden());
  EXPECT_FALSE(p->CheckBoxClasseEleve->isHidden());
}

// From a students display, siblings sharing both guardians give one planning file to each
// guardian, named after him, with his children's meetings.
TEST_F(FicheImpGrilleRencontre, StudentsPlanningsGoOnceToEachGuardianAPdfFileEach) {
  Familles3();
  auto d = Ouvrir(GenreRencontreEleves);
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  Imprimer(*d, CibleImpPDF, 1);
  EXPECT_EQ(d->ModalResult, 1);
  EXPECT_EQ(Messages, std::vector<std::string>{});
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 3u);
  for (const auto& [nom, prenom] : {std::pair{"MARTIN", "Claire"}, {"MARTIN", "Paul"}, {"BRUN", "Anne"}}) {
    const auto f = std::find_if(fichiers.begin(), fichiers.end(), [&](const fs::path& x) {
      return x.filename().string().find(std::string(nom) + " " + prenom) != std::string::npos;
    });
    ASSERT_NE(f, fichiers.end()) << prenom;
    EXPECT_EQ(f->parent_path(), Fichier.parent_path());
    const std::string texte = Texte(*f);
    EXPECT_EQ(texte.find("9h00") != std::string::npos, std::string(nom) == "MARTIN") << prenom;
    EXPECT_EQ(texte.find("10h30") != std::string::npos, std::string(nom) == "BRUN") << prenom;
  }
}

// Mail mode 1: the guardians with an address get one message each with their own planning,
// sent while the page header shows neither date nor page number; the guardian without one is
// printed on paper, and the header's options come back.
TEST_F(FicheImpGrilleRencontre, MailOrPrintSendsEachGuardianHisPlanningAndPrintsTheOthers) {
  Familles3();
  auto d = Ouvrir(GenreRencontreResponsables, true);
  ASSERT_NE(d->CibleEmail(), nullptr);
  TOptionsRapport& o = d->Rapport()->Options();
  o.EnteteDate = o.EnteteNumPage = true;
  Envoi.Options = [&d] { return &d->Rapport()->Options(); };
  Imprimer(*d, CibleImpEmail, 2);
  EXPECT_EQ(d->ModalResult, 1);
  ASSERT_EQ(Envoi.Messages.size(), 2u);
  for (const TMessageEmailImp& m : Envoi.Messages) {
    EXPECT_EQ(m.Genre, destResponsables);
    EXPECT_EQ(m.Objet, TraduireOuCle("FicImpGrilleRencontreParentsElevesPlanningRencontre"));
    ASSERT_EQ(m.Destinataires.size(), 1u);
    EXPECT_EQ(m.Destinataires[0], m.Ressource == Mere ? "claire.martin@exemple.fr" : "anne.brun@exemple.fr");
    EXPECT_FALSE(m.PiecesJointes.empty());
  }
  EXPECT_NE(Envoi.Messages[0].Ressource, Envoi.Messages[1].Ressource);
  EXPECT_EQ(Envoi.EnTetes, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_TRUE(o.EnteteDate);
  EXPECT_TRUE(o.EnteteNumPage);
  EXPECT_TRUE(Bilan.Envoye);
  EXPECT_TRUE(Bilan.Papier);
  const std::string papier = Texte(Dossier / "imprimante.pdf");
  EXPECT_NE(papier.find("Paul"), std::string::npos);
  EXPECT_EQ(papier.find("Claire"), std::string::npos);
  EXPECT_EQ(papier.find("Anne"), std::string::npos);
}

// The guardians' meeting sheets count and print the session's guardians (the meetings'
// scopes, not the guardians display's), one PDF file each; without meetings the dialog refuses.
TEST_F(FicheImpGrilleRencontre, GuardiansMeetingSheetsOneFileEachGuardianOfTheSession) {
  Familles3();
  r.SelectionResp = {Brun};
  TEnvironnementFicheIdentite sans;
  sans.Impression = EnvironnementImpression();
  sans.Base = Base;
  auto refus = std::unique_ptr<TFicheImpFicheIdentite>(
      TFicheImpFicheIdentite::Creer(DeclarationFicheRencontreResponsable, std::move(sans)));
  EXPECT_EQ(refus->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  struct TSourcesVides : ISourcesRessourcesImp {
    std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return {}; }
    bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
    bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
  } sources;
  TEnvironnementFicheIdentite e;
  e.Impression = EnvironnementImpression();
  e.Base = Base;
  e.Sources = &sources;
  e.Rencontres = &r;
  auto d = std::unique_ptr<TFicheImpFicheIdentite>(
      TFicheImpFicheIdentite::Creer(DeclarationFicheRencontreResponsable, std::move(e)));
  d->Proprietes = Sac.get();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  EXPECT_EQ(d->Comptes(), (std::array<std::int32_t, 3>{1, 3, 3}));
  d->show();
  EXPECT_EQ(d->height(), 435);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  panneau.Modele().SetChoixDonnees(2);
  panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = true;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 3u);
  for (const char* prenom : {"Claire", "Paul", "Anne"}) {
    const auto f = std::find_if(fichiers.begin(), fichiers.end(),
                                [&](const fs::path& x) { return x.filename().string().find(prenom) != std::string::npos; });
    ASSERT_NE(f, fichiers.end()) << prenom;
    EXPECT_NE(Texte(*f).find(prenom), std::string::npos) << prenom;
  }
}

// The teachers' list: its boxes enabled by the options that need them, the teachers and rooms
// printed in room order, each mode with its own saved options.
TEST_F(FicheImpGrilleRencontre, MeetingTeachersListWithTheirRoomsAndEachModesOptions) {
  const auto& p = Ecole.Professeurs;
  r.Profs = {p[0], p[1]};
  r.Salles = {{p[0], "B12"}, {p[1], "A01"}};
  struct TSourcesVides : ISourcesRessourcesImp {
    std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return {}; }
    bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
    bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
  } sources;
  TEnvironnementFicheIdentite e;
  e.Impression = EnvironnementImpression();
  e.Base = Base;
  e.Sources = &sources;
  e.Rencontres = &r;
  auto d = std::unique_ptr<TFicheImpRencontreListeProfesseur>(TFicheImpRencontreListeProfesseur::Creer(std::move(e)));
  d->Proprietes = Sac.get();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  d->show();
  ASSERT_NE(d->ListeProf(), nullptr);
  EXPECT_FALSE(d->CheckBoxUneListeParPage->isEnabled());
  EXPECT_FALSE(d->CBIPrenomProf->isEnabled());
  QTest::mouseClick(d->CheckBoxUneListeParSalle, Qt::LeftButton);
  EXPECT_TRUE(d->ListeProf()->GetOptions().ClasseParSalle);
  EXPECT_TRUE(d->CheckBoxUneListeParPage->isEnabled());
  (void)Rendu(*d, "rencontre-liste-professeur");
  // To the sheets and back: the list's option as it was left.
  QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
  ASSERT_EQ(d->Mode(), 1);
  EXPECT_NE(d->Fiches(), nullptr);
  EXPECT_TRUE(d->GroupBoxDisposition->isHidden());
  QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
  ASSERT_NE(d->ListeProf(), nullptr);
  EXPECT_TRUE(d->ListeProf()->GetOptions().ClasseParSalle);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  panneau.Modele().SetChoixDonnees(2);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  EXPECT_EQ(Sac->LireEntier("ChoixImp", -1), 0);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = Texte(fichiers[0]);
  const std::size_t a = texte.find("A01"), b = texte.find("B12");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_NE(texte.find(TAccesProfesseurs::GetNom(Base, p[1])), std::string::npos);
}

}  // namespace brevanor::test
