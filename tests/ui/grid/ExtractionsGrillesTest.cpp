// The Extraire menu's family and resource commands on a small school built through the
// product's orders, and the one-line text query, opened offscreen and painted.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/courses/Classes.h"
#include "ui/grid/CommandesExtractionsMenus.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/ExtractionsGrilles.h"
#include "ui/grid/SaisieTexte.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {
namespace {

std::vector<std::string>& MessagesSalles() {
  static std::vector<std::string> messages;
  return messages;
}

// ---- The text query ------------------------------------------------------------------------

class SaisieTexteTest : public KitTest {};

TCadreInputQuery* cadreSaisie(QWidget* w) {
  auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
  return d != nullptr ? dynamic_cast<TCadreInputQuery*>(d->Cadre()) : nullptr;
}

// OK stays disabled until the text changes, even when the initial text would do; once changed,
// an emptied text keeps it enabled.
TEST_F(SaisieTexteTest, OKResteInactifJusquAuPremierChangement) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(
      CreerDialogueSaisieTexte(&ClasseCadre<TCadreInputQuery>, "Nommer", "Le nom :", "Latin"));
  TCadreInputQuery* c = cadreSaisie(d.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(d->Boutons(), TBVBDBoutons{96});
  EXPECT_EQ(d->Caption(), "Nommer");
  EXPECT_EQ(c->LabelQuery->text(), "Le nom :");
  EXPECT_EQ(c->DataEdit->text(), "Latin");
  d->show();
  ASSERT_NE(d->Bouton(BVBOK), nullptr);
  EXPECT_FALSE(d->Bouton(BVBOK)->isEnabled());
  EXPECT_TRUE(d->Bouton(BVBCancel)->isEnabled());
  const QImage avant = Rendu(*d, "saisie-texte-initiale");
  c->DataEdit->setText("Latin grec");
  EXPECT_TRUE(d->Bouton(BVBOK)->isEnabled());
  c->DataEdit->clear();
  EXPECT_TRUE(d->Bouton(BVBOK)->isEnabled());
  const QImage apres = Rendu(*d, "saisie-texte-videe");
  // The entry drawn at its place: its painted pixels changed with its text.
  const QPoint coin = c->DataEdit->mapTo(d.get(), QPoint(4, c->DataEdit->height() / 2));
  bool change = false;
  for (int x = coin.x(); x < coin.x() + 30 && !change; ++x) change = avant.pixel(x, coin.y()) != apres.pixel(x, coin.y());
  EXPECT_TRUE(change);
}

// Confirming an emptied text answers true with the empty text; cancelling leaves the text.
TEST_F(SaisieTexteTest, SaisirTexteRendLeTexteConfirmeOuGardeLAncien) {
  QString texte = "Latin";
  AgirSurProchaineFenetreModale([](QWidget* w) {
    TCadreInputQuery* c = cadreSaisie(w);
    auto* d = static_cast<TBVCustomBoiteDeDialogue*>(w);
    c->DataEdit->setText("x");
    c->DataEdit->clear();
    d->Bouton(BVBOK)->Cliquer();
  });
  EXPECT_TRUE(SaisirTexte(&ClasseCadre<TCadreInputQuery>, "Nommer", "Le nom :", texte));
  EXPECT_EQ(texte, "");
  texte = "Latin";
  AgirSurProchaineFenetreModale([](QWidget* w) {
    cadreSaisie(w)->DataEdit->setText("Grec");
    static_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_FALSE(SaisirTexte(&ClasseCadre<TCadreInputQuery>, "Nommer", "Le nom :", texte));
  EXPECT_EQ(texte, "Latin");
}

// ---- The commands --------------------------------------------------------------------------

struct TShellEssai : IShellGrilles {
  int Modifications = 0;
  void SignalerModification() override { ++Modifications; }
};
struct TAffichagesEssai : IAffichagesGrilles {
  int ListesCours = 0, Extractions = 0;
  std::vector<std::uint8_t> Montres;
  void ActualiserListeAffichageCours() override { ++ListesCours; }
  void ActualiserAffichagesExtraction() override { ++Extractions; }
  void MontrerAffichageGenre(std::uint8_t genre) override { Montres.push_back(genre); }
};

class CommandesExtractionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(8, 3, 4, 2, 4), ecole)) << ecole.Erreur;
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    Grilles->Shell = &Shell;
    Grilles->Affichages = &Affichages;
    Fiches = std::make_unique<TContexteFichesCours>();
    Fiches->Base = base;
    Fiches->FicheGlobale = &Grilles->FicheCours;
  }
  void TearDown() override {
    Fiches.reset();
    Grilles.reset();
    KitTest::TearDown();
  }
  TypeCours Lire(std::uint32_t cours) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(base, cours, c));
    return c;
  }
  void EcrireFamilles(std::uint32_t cours, std::uint8_t familles) {
    TypeCours c = Lire(cours);
    c.DrapeauxDeplacement = familles;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
  }
  void Extraire(const std::vector<std::uint32_t>& cours) {
    ExtraireTousLesCours(base, false, true);
    ExtraireListeCours(base, cours, true);
  }
  // The name query answers the text given (and records what it was shown), or cancels.
  void Repondre(std::optional<std::string> reponse) {
    EtatExtractionsGrilles(*Grilles).SaisieTexte = [this, reponse](const std::string& titre, const std::string& libelle,
                                                                    std::string& texte) {
      Questions.push_back(titre + "|" + libelle + "|" + texte);
      if (!reponse) return false;
      texte = *reponse;
      return true;
    };
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TShellEssai Shell;
  TAffichagesEssai Affichages;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TContexteFichesCours> Fiches;
  std::vector<std::string> Questions;
};

// A new name goes through the settings order (kept on 30 characters); the memberships follow
// the extraction and the base counts as modified.
TEST_F(CommandesExtractionTest, NommerUneFamilleEnregistreSonNomEtSesCours) {
  Extraire({ecole.Cours[1], ecole.Cours[4]});
  const std::string NomAvant = base->Infos().LibellesExtraction[2];
  Repondre(std::string(40, 'L'));
  NommerFamille(2);
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Questions[0], TraduireOuCle("WinExtraNommerExtraction") + "|" +
                             TraduireOuCle("WinExtraEnregistrerExtractionCourante") + "|" + NomAvant);
  EXPECT_EQ(base->Infos().LibellesExtraction[2], std::string(30, 'L'));
  for (const std::uint32_t c : ecole.Cours)
    EXPECT_EQ((Lire(c).DrapeauxDeplacement & 0x04) != 0, c == ecole.Cours[1] || c == ecole.Cours[4]) << c;
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(Shell.Modifications, 1);

  // Cancelled: nothing at all.
  Extraire({});
  Repondre(std::nullopt);
  NommerFamille(2);
  EXPECT_TRUE(EstDansFamille(Lire(ecole.Cours[1]), 2));
  EXPECT_EQ(Shell.Modifications, 1);
}

// An unchanged name runs no order (a stored name the order would cut stays whole) but the
// memberships are written again; with the extraction empty the family leaves every course.
TEST_F(CommandesExtractionTest, UnNomInchangeNeLanceAucunOrdreMaisReecritLesCours) {
  const std::string long35(35, 'G');
  base->Infos().LibellesExtraction[5] = long35;
  for (const std::uint32_t c : ecole.Cours) EcrireFamilles(c, 0x20);
  Extraire({});
  Repondre(long35);
  NommerFamille(5);
  EXPECT_EQ(base->Infos().LibellesExtraction[5], long35);
  for (const std::uint32_t c : ecole.Cours) EXPECT_EQ(Lire(c).DrapeauxDeplacement, 0) << c;
  EXPECT_EQ(Shell.Modifications, 1);
}

// Choosing family 7 extracts the moved courses; the course sheet keeps its courses and the
// course list is refreshed.
TEST_F(CommandesExtractionTest, ChoisirLaFamilleDesCoursDeplaces) {
  EcrireFamilles(ecole.Cours[0], 0x80);
  EcrireFamilles(ecole.Cours[3], 0x80);
  Extraire({ecole.Cours[2]});
  // With the zoomed grid open the sheet keeps every course it is given back.
  struct : IAffichagesFichesCours {
    bool GrilleZoomOuverte() override { return true; }
  } zoom;
  Fiches->Affichages = &zoom;
  Grilles->FicheCours.Cours.Inserer(ecole.Cours[2]);
  Grilles->FicheCours.Cours.Inserer(ecole.Cours[5]);
  ChoisirFamille(FamilleCoursDeplaces);
  for (const std::uint32_t c : ecole.Cours)
    EXPECT_EQ(Lire(c).EstExtrait != 0, c == ecole.Cours[0] || c == ecole.Cours[3]) << c;
  EXPECT_EQ(Grilles->FicheCours.Cours.GetNombreElements(), 2);
  EXPECT_TRUE(Grilles->FicheCours.Cours.Contient(ecole.Cours[5]));
  EXPECT_EQ(Affichages.ListesCours, 1);
  EXPECT_EQ(EtatExtractionsGrilles(*Grilles).Familles.Famille, FamilleCoursDeplaces);
  AjouterFamille(FamilleCoursDeplaces);
  EnleverFamille(FamilleCoursDeplaces);
  EXPECT_TRUE(EtatExtractionsGrilles(*Grilles).Familles.Enlever);
  for (const std::uint32_t c : ecole.Cours) EXPECT_FALSE(Lire(c).EstExtrait) << c;
  EXPECT_EQ(Affichages.ListesCours, 3);
}

// The resources of an empty course sheet unmark every resource; the criteria walk without any
// criterion neither changes a mark nor refreshes.
TEST_F(CommandesExtractionTest, RessourcesDeLaFicheEtCriteresVides) {
  for (const std::uint8_t genre : {0, 2, 4}) SetExtraitTousGenre(base, genre, true);
  ExtraireRessourcesSelonCriteres();
  EXPECT_EQ(Affichages.Extractions, 0);
  for (const std::uint32_t p : ecole.Professeurs) EXPECT_TRUE(EstExtraitGenre(base, 0, p));
  ExtraireRessourcesDeSelection();
  EXPECT_EQ(Affichages.Extractions, 1);
  for (const std::uint32_t p : ecole.Professeurs) EXPECT_FALSE(EstExtraitGenre(base, 0, p));
  for (const std::uint32_t c : ecole.Classes) EXPECT_FALSE(EstExtraitGenre(base, 2, c));
  for (const std::uint32_t s : ecole.Salles) EXPECT_FALSE(EstExtraitGenre(base, 4, s));
  // The sheet's course gives its teacher back.
  Grilles->FicheCours.Cours.Inserer(ecole.Cours[0]);
  ExtraireRessourcesDeSelection();
  const std::vector<std::uint32_t> profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
      base, ecole.Cours[0], 0, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_FALSE(profs.empty());
  for (const std::uint32_t p : ecole.Professeurs)
    EXPECT_EQ(EstExtraitGenre(base, 0, p), std::find(profs.begin(), profs.end(), p) != profs.end()) << p;
}

// The Extract menu's "main teachers" command, through the slot the grid module gives the menus:
// the main teachers of every class marked (the first and the second of a class), the others
// left unmarked, the displays refreshed.
TEST_F(CommandesExtractionTest, LeMenuExtraitLesProfesseursPrincipaux) {
  ASSERT_GE(ecole.Professeurs.size(), 3u);
  ASSERT_GE(ecole.Classes.size(), 2u);
  const auto donnerPrincipaux = [&](std::uint32_t classe, std::uint32_t premier, std::uint32_t second) {
    TypeClasse c;
    ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, c));
    c.ProfPrincipal = premier;
    c.ProfPrincipal2 = second;
    ASSERT_TRUE(TypeQo::Modifier(TAccesClasses::Table(base)->Curseur(), classe, &c));
  };
  ASSERT_NO_FATAL_FAILURE(donnerPrincipaux(ecole.Classes[0], ecole.Professeurs[0], 0));
  ASSERT_NO_FATAL_FAILURE(donnerPrincipaux(ecole.Classes[1], ecole.Professeurs[1], ecole.Professeurs[2]));
  TCommandesExtractionsGrilles commandes;
  TElementMenu element;
  element.Nom = "CmdExtraireProfsPrincipaux";
  EXPECT_TRUE(commandes.ExtraireProfsPrincipaux(TCommandeMenu{element}));
  for (std::size_t i = 0; i < ecole.Professeurs.size(); ++i)
    EXPECT_EQ(EstExtraitGenre(base, 0, ecole.Professeurs[i]), i < 3) << i;
  EXPECT_EQ(Affichages.Extractions, 1);
}

// The rooms of a change of dates: without any nothing changes and nothing is said; with some,
// the user is told, the filter's rooms unmarked and those marked.
TEST_F(CommandesExtractionTest, LesSallesSimplesApresUnChangementDeDates) {
  struct : ISallesAExtraire {
    std::vector<std::uint32_t> AExtraire, Filtre;
    std::vector<std::uint32_t> SallesAExtraire() override { return AExtraire; }
    std::vector<std::uint32_t> SallesFiltre() override { return Filtre; }
  } salles;
  EtatExtractionsGrilles(*Grilles).Salles = &salles;
  CrochetAfficherMessage = [](bool, const std::string& texte, const std::string&, std::uint8_t genre, std::uint8_t,
                              QWidget*, int, int, int, bool) {
    MessagesSalles().push_back(texte + "/" + std::to_string(genre));
    return 1;
  };
  MessagesSalles().clear();
  SetExtraitTousGenre(base, 4, true);
  EXPECT_FALSE(ExtraireSallesSimples(true));
  for (const std::uint32_t s : ecole.Salles) EXPECT_TRUE(EstExtraitGenre(base, 4, s));
  salles.AExtraire = {ecole.Salles[1]};
  salles.Filtre = {ecole.Salles[0], ecole.Salles[2]};
  EXPECT_TRUE(ExtraireSallesSimples(false));
  EXPECT_TRUE(MessagesSalles().empty());
  EXPECT_FALSE(EstExtraitGenre(base, 4, ecole.Salles[0]));
  EXPECT_TRUE(EstExtraitGenre(base, 4, ecole.Salles[1]));
  EXPECT_FALSE(EstExtraitGenre(base, 4, ecole.Salles[2]));
  EXPECT_TRUE(EstExtraitGenre(base, 4, ecole.Salles[3]));
  EXPECT_TRUE(ExtraireSallesSimples(true));
  EXPECT_EQ(MessagesSalles(), std::vector<std::string>{TraduireOuCle("WinExtraCertainesSallesSimple") + "/0"});
}

// The councils of a teacher: only with exactly one teacher chosen, the session's councils
// unmarked then those of the teacher's council courses marked, the display state kept around.
TEST_F(CommandesExtractionTest, LesConseilsDUnProfesseur) {
  struct : IConseilsExtraction {
    std::vector<std::uint32_t> Choisis;
    std::vector<std::string> Journal;
    std::vector<std::uint32_t> ConseilsDeSession(const std::string& session) override {
      return session == "T1" ? std::vector<std::uint32_t>{10, 11, 12} : std::vector<std::uint32_t>{};
    }
    std::uint32_t ConseilDeSessionEtCours(const std::string& session, std::uint32_t cours) override {
      return session == "T1" && cours != 0 ? 9 + cours : 0;
    }
    std::vector<std::uint32_t> CoursConseilsDuProfesseur(std::uint32_t p) override {
      return p == 7 ? std::vector<std::uint32_t>{1, 3} : std::vector<std::uint32_t>{};
    }
    void MarquerConseil(std::uint32_t c, bool v) override { Journal.push_back(std::to_string(c) + (v ? "+" : "-")); }
    void GarderEtatAffichageConseils() override { Journal.push_back("garder"); }
    void RestaurerEtatAffichageConseils() override { Journal.push_back("restaurer"); }
    std::vector<std::uint32_t> ChoisirProfesseurs(const std::string& legende, const std::string& annuler) override {
      Journal.push_back(legende + "/" + annuler);
      return Choisis;
    }
  } conseils;
  EtatExtractionsGrilles(*Grilles).Conseils = &conseils;
  const std::string dialogue = TraduireOuCle("WinExtraProfesseurs") + "/" + TraduireOuCle("WinExtraFermer");
  conseils.Choisis = {7, 8};
  ExtraireConseilsDuProfesseur("T1");
  EXPECT_EQ(conseils.Journal, std::vector<std::string>{dialogue});
  EXPECT_EQ(Affichages.Extractions, 0);
  conseils.Journal.clear();
  conseils.Choisis = {7};
  ExtraireConseilsDuProfesseur("T1");
  EXPECT_EQ(conseils.Journal, (std::vector<std::string>{dialogue, "garder", "10-", "11-", "12-", "10+", "12+", "restaurer"}));
  EXPECT_EQ(Affichages.Extractions, 1);
  conseils.Journal.clear();
  ExtraireTousLesConseils("T1");
  EXPECT_EQ(conseils.Journal, (std::vector<std::string>{"garder", "10+", "11+", "12+", "restaurer"}));
  EXPECT_EQ(Affichages.Extractions, 2);
}

}  // namespace
}  // namespace brevanor
