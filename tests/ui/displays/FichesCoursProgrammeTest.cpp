// The course sheet routines' context the displays' module makes for its application, over a
// school built through the product's orders and placed by the engine, with the course dialogs'
// module giving the resident course sheet: the context follows the main base through the base
// hooks; the classes are frozen by the grid resource genre, which the constraints window reads;
// the zoomed window, opened through the work groups from the program's services, re-initialises
// and restricts the sheet through the context and paints the kept course on its grid.
#include "ui/displays/FichesCoursProgramme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "ui/coursedialogs/ChoixListesFicheDialogue.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/models/EtatAffichagesRessources.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {
namespace {

class TApplicationFichesCoursEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitLisibleEssai(Contexte(), numero); }
};

class FichesCoursProgrammeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&Kit2);
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesDialoguesCoursUI(), ModulesAffichagesUI()};
    TModules::Demarrer(modules);
    Grilles = std::make_unique<TContexteGrilles>();
    Programme = std::make_unique<TApplicationFichesCoursEssai>();
    Programme->Initialiser();
    Module = ModuleAffichagesDe(*Programme);
    ASSERT_NE(Module, nullptr);
    ASSERT_TRUE(Dossier.isValid());
    ASSERT_EQ(essai::OuvrirEcolePlaceeEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString(),
                                            essai::DescriptionEcoleSimple(24, 3, 3, 2, 3), ecole, base),
              "");
    essai::DefinirHorairesParPasEssai(base);
    // What the main base's load tells the displays' hooks.
    ASSERT_NE(CrochetsAffichagesModule(), nullptr);
    CrochetsAffichagesModule()->BaseOuverte(*base);
    Ouverte = true;
    SelectionsParGenre()[GenreAffichageProfesseurs].RessourceDElement = ElementVersRessourceProfesseur;
    Groupes = std::make_unique<TGroupesDeTravailApp>();
    TGroupeDeTravailApp* zok = TGroupeDeTravailApp::Creer(Groupes.get(), "ZOK");
    zok->TypeGroupe = 4;
    TOngletApp* prof = TOngletApp::Creer(zok->Onglets(), "PROF");
    Zoom = TAffichageApp::Creer(prof->Affichages(), "ZOK");
    Zoom->ClasseFiche = ClasseFicheAffGrilleZoom;
    Zoom->Genre = 2;
    TOngletApp* cla = TOngletApp::Creer(zok->Onglets(), "CLA");
    IndispoClasses = TAffichageApp::Creer(cla->Affichages(), "INDISPO");
    IndispoClasses->ClasseFiche = ClasseFormAffGrilleZoK;
    IndispoClasses->Genre = 3;
    Hote = std::make_unique<QWidget>();
    Hote->resize(1000, 640);
    Hote->show();
  }
  void TearDown() override {
    if (Groupes) Groupes->ChangerAffichage(nullptr, Hote.get());
    Groupes.reset();
    Hote.reset();
    if (Ouverte) CrochetsAffichagesModule()->BaseFermee(*base);
    if (Programme) {
      LibererMoteurBase(Programme->Contexte(), 0);
      Programme->Terminer();
    }
    Programme.reset();
    Grilles.reset();
    TModules::ArreterJusqua(Avant);
    for (std::uint8_t genre : {std::uint8_t{2}, std::uint8_t{3}}) {
      SelectionsParGenre()[genre].Selection.Liberer();
      SelectionsParGenre()[genre].RessourceDElement = nullptr;
    }
    KitTest::TearDown();
  }
  template <class T>
  T* Ouvrir(TAffichageApp* affichage) {
    Groupes->ChangerAffichage(affichage, Hote.get());
    QApplication::processEvents();
    return dynamic_cast<T*>(Groupes->FicheAffichageCourante());
  }
  // A placed normal course that is not a child, with or without the teacher.
  std::uint32_t CoursPlace(std::uint32_t professeur, bool avec) const {
    for (const std::uint32_t n : ecole.Cours) {
      TypeCours c;
      std::uint32_t relation = 0;
      if (!TCours::Lire(base, n, c) || c.Parente == PC_CoursFils || c.StatutCours != SC_EnseignementNormal ||
          c.Etat != EC_Pose)
        continue;
      if (TRelationCoursRessource::ChercherRelation(base, GenreProfesseur, professeur, n,
                                                    TypeDomaineHebdomadaire::AnneeEntiere(), false, {}, relation) == avec)
        return n;
    }
    return 0;
  }

  TApplicationEssai Kit2;
  std::size_t Avant = 0;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TApplicationFichesCoursEssai> Programme;
  TModuleAffichagesApplication* Module = nullptr;
  QTemporaryDir Dossier;
  essai::TEcoleConstruite ecole;
  TNetBaseZoK* base = nullptr;
  bool Ouverte = false;
  std::unique_ptr<TGroupesDeTravailApp> Groupes;
  TAffichageApp *Zoom = nullptr, *IndispoClasses = nullptr;
  std::unique_ptr<QWidget> Hote;
};

TEST_F(FichesCoursProgrammeTest, TheContextFollowsTheMainBaseAndTheGridGenreFreezesTheClasses) {
  TFichesCoursProgramme& f = Module->FichesCours;
  TContexteFichesCours& k = f.Contexte();
  EXPECT_EQ(ContexteFichesCours(), &k) << "the running context of the routines";
  EXPECT_EQ(k.Base, base);
  EXPECT_EQ(k.FicheGlobale, &Grilles->FicheCours) << "the grids' record, shared by the resident sheet";
  EXPECT_EQ(k.Facade, TEmploiDuTemps::Instance(Programme->Contexte(), 0));
  EXPECT_FALSE(k.GetAffichages().GrilleZoomOuverte()) << "no zoomed window open yet";

  // A class of the classes' tab is paintable until the grids' resource genre freezes classes.
  ASSERT_FALSE(ecole.Classes.empty());
  const std::uint32_t classe = ecole.Classes[0];
  SelectionsParGenre()[3].RessourceDElement = [](std::uint32_t element, std::uint32_t& n, std::uint8_t& g,
                                                 std::uint32_t& n2, std::uint8_t& g2) {
    n = n2 = element;
    g = g2 = GenreClasse;
    return element != 0;
  };
  (void)SelectionsParGenre()[3].Selection.Ajouter(classe);
  EXPECT_FALSE(Module->ContexteZoK.ClassesFigees());
  auto* contraintes = Ouvrir<TFormAffGrilleZoK>(IndispoClasses);
  ASSERT_NE(contraintes, nullptr);
  EXPECT_TRUE(contraintes->EditionActive());
  f.GenreRessourceGrille = 1;
  EXPECT_TRUE(Module->ContexteZoK.ClassesFigees());
  contraintes->Actualiser(0);
  EXPECT_FALSE(contraintes->EditionActive()) << "a class is not painted while the grids show groups";
  f.GenreRessourceGrille = 2;
  contraintes->Actualiser(0);
  EXPECT_TRUE(contraintes->EditionActive());

  // The base closed: the context reads nothing of it any more; opened again: back.
  CrochetsAffichagesModule()->BaseFermee(*base);
  EXPECT_EQ(ContexteFichesCours()->Base, nullptr);
  EXPECT_EQ(ContexteFichesCours()->FicheGlobale, nullptr);
  CrochetsAffichagesModule()->BaseOuverte(*base);
  EXPECT_EQ(ContexteFichesCours()->Base, base);
}

TEST_F(FichesCoursProgrammeTest, TheZoomedWindowReinitialisesAndRestrictsTheSheetThroughTheContext) {
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  const std::uint32_t p1 = ecole.Professeurs[0];
  const std::uint32_t avec = CoursPlace(p1, true), sans = CoursPlace(p1, false);
  ASSERT_NE(avec, 0u);
  ASSERT_NE(sans, 0u);
  TApplicationGrilleZoomProgramme& a = Module->ApplicationZoom;
  TypeFicheCours& fiche = Grilles->FicheCours;

  // Re-initialised with both courses: the record holds them with their resources.
  a.ReinitialiserFicheCours({avec, sans}, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(a.CopierSelectionFicheCours(), (std::vector<std::uint32_t>{std::min(avec, sans), std::max(avec, sans)}));
  EXPECT_NE(ChercherRessourceFicheCours(GenreProfesseur, p1, fiche), nullptr);

  // The current resource brought in line with the sheet: a teacher of none of its courses
  // gives way to one of the sheet's teachers.
  TEtatAffichagesRessources& etat = Module->Affichages();
  const auto hors = std::find_if(ecole.Professeurs.begin(), ecole.Professeurs.end(), [&](std::uint32_t p) {
    return ChercherRessourceFicheCours(GenreProfesseur, p, fiche) == nullptr;
  });
  ASSERT_NE(hors, ecole.Professeurs.end());
  a.SelectionnerRessource(etat, GenreProfesseur, *hors);
  a.AccorderRessourceCouranteFicheCours();
  EXPECT_EQ(etat.GenreRessourceDemandee, GenreProfesseur);
  EXPECT_NE(etat.RessourceDemandee, *hors);
  EXPECT_NE(ChercherRessourceFicheCours(GenreProfesseur, etat.RessourceDemandee, fiche), nullptr);

  // The zoomed window on the first teacher, built by the work groups from the program's
  // services: entering restricts the sheet to that teacher's courses.
  (void)SelectionsParGenre()[2].Selection.Ajouter(p1);
  a.SelectionnerRessource(etat, GenreProfesseur, p1);
  auto* zoom = Ouvrir<TFicheAffGrilleZoom>(Zoom);
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(a.CopierSelectionFicheCours(), (std::vector<std::uint32_t>{avec}));
  IAffichagesFichesCours& affichages = Module->FichesCours.Contexte().GetAffichages();
  EXPECT_TRUE(affichages.GrilleZoomOuverte());
  EXPECT_EQ(affichages.GenreAffichageCourant(), 2);
  EXPECT_EQ(affichages.GenreGroupeDeTravail(), 4) << "the timetable's work group";
  EXPECT_TRUE(Module->FichesCours.Contexte().GenreAffichageAvecFicheCours);

  // Its course painted on grid 1 at its place; a free step of the teacher is not.
  TGrilleZoom* g1 = zoom->Grille(1);
  ASSERT_NE(g1, nullptr);
  const TGrilleSemaine g = GrilleDeBase(base);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, avec, c));
  const std::uint32_t place = TCours::GetPlaceDe(base, c);
  const QImage image = KitTest::Rendu(*Hote, "FichesCoursProgramme_GrilleZoom");
  const auto centre = [&](std::uint32_t p) {
    const TRect r = g1->RectangleCase({static_cast<int>(p / g.PasParJour), static_cast<int>(p % g.PasParJour)});
    return g1->Surface()->mapTo(Hote.get(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  };
  // The steps the teacher's courses take.
  std::vector<bool> occupe(g.PasParJour * g.NombreJours, false);
  for (const std::uint32_t n : ecole.Cours) {
    TypeCours d;
    std::uint32_t relation = 0;
    if (!TCours::Lire(base, n, d) ||
        !TRelationCoursRessource::ChercherRelation(base, GenreProfesseur, p1, n, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                   false, {}, relation))
      continue;
    const std::uint32_t debut = TCours::GetPlaceDe(base, d);
    for (std::uint32_t p = debut; p < debut + d.Duree && p < occupe.size(); ++p) occupe[p] = true;
  }
  std::uint32_t libre = 0;
  bool trouve = false;
  for (std::uint32_t p = 0; p < occupe.size() && !trouve; ++p)
    if (!occupe[p]) libre = p, trouve = true;
  ASSERT_TRUE(trouve);
  EXPECT_NE(image.pixelColor(centre(place)), image.pixelColor(centre(libre))) << "the course's card";

  // The unplaced-courses button opens the program's dialog, modal, on grid 1's teacher.
  std::uint8_t genreDialogue = 9;
  std::uint32_t ressourceDialogue = 0;
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    if (auto* d = dynamic_cast<TFicheCrsNonPlaces*>(w)) {
      vu = true;
      genreDialogue = d->Modele().Genre;
      ressourceDialogue = d->Modele().Ressource;
    }
    w->hide();
  });
  zoom->BtnCoursNonPlacesClick();
  EXPECT_TRUE(vu);
  EXPECT_EQ(genreDialogue, GenreProfesseur);
  EXPECT_EQ(ressourceDialogue, p1);

  // Reopening the grid runs the window's own treatment: its panel shown again.
  zoom->PanelGrilleZoom->hide();
  a.RouvrirGrilleZoom();
  EXPECT_FALSE(zoom->PanelGrilleZoom->isHidden());

  // Per-grid domains switched off again re-initialise the sheet with its courses.
  zoom->SetChoixDomaineDansGrille(true);
  zoom->SetChoixDomaineDansGrille(false);
  EXPECT_EQ(a.CopierSelectionFicheCours(), (std::vector<std::uint32_t>{avec}));
  EXPECT_NE(ChercherRessourceFicheCours(GenreProfesseur, p1, fiche), nullptr);
}

// The shown selection dialog (the program's or the subjects chooser's).
TFicheSelection* fcpDialogueVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) return f;
  return nullptr;
}

// The course dialogs' list handler reaches the program's choosers: the free-resource dialog of
// the teachers, judged on the asking dialog's working sheet, lets several teachers be picked
// and gives them back; a cancel gives nothing; the subjects chooser gives the subjects picked.
TEST_F(FichesCoursProgrammeTest, TheDialogsListsPickThroughTheProgramsSelectionDialog) {
  (void)Module->FichesCours.Contexte();
  TContexteDialoguesCours& d = ContexteDialoguesCours(Programme->Contexte());
  ASSERT_EQ(d.Base, base) << "the resident sheet's session follows the main base";
  TSessionSelection& session = SessionSelection(d);
  session.Etat.Options[SelectionProfesseurs][OptionUniquementExtraits] = 0;
  ASSERT_GE(ecole.Professeurs.size(), 3u);
  const std::uint32_t p1 = ecole.Professeurs[0], p3 = ecole.Professeurs[2];
  // A creation dialog asking with its empty working sheet and its list.
  d.ContexteFicheCours = ContexteFicheCreation;
  TypeFicheCours fiche;
  QWidget liste;
  liste.resize(200, 300);
  liste.show();
  struct TVu {
    QString Titre;
    bool Multiple = false;
    int Lignes = 0;
  } vu;
  Ensuite([&] {
    TFicheSelection* f = fcpDialogueVisible();
    ASSERT_NE(f, nullptr);
    vu.Titre = f->Caption();
    vu.Multiple = (f->ListeSelection->ZoKOptions() & AvecMultiSelec) != 0;
    vu.Lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
    for (const std::uint32_t p : {p1, p3}) {
      const std::uint32_t ligne = f->Session->Liste.LigneDeElement(GenreProfesseur, p);
      ASSERT_NE(ligne, 0u) << p;
      f->ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
    }
    (void)KitTest::Rendu(*f, "FichesCoursProgramme_ChoixProfesseurs");
    f->BoutonValiderClick();
  });
  const std::vector<TLigneChoisieFiche> choisis = ChoisirLignesListeFiche(base, ListeFicheProfesseurs, {&fiche, &liste});
  EXPECT_EQ(vu.Titre, QString::fromStdString(TraduireOuCle("WinLibreProfesseur"))) << "no course of the sheet placed";
  EXPECT_TRUE(vu.Multiple) << "a dialog's list lets several teachers be picked";
  EXPECT_GT(vu.Lignes, static_cast<int>(ecole.Professeurs.size())) << "every teacher offered for an empty sheet, and the not-designated one";
  ASSERT_EQ(choisis.size(), 2u);
  EXPECT_EQ(std::min(choisis[0].Numero, choisis[1].Numero), std::min(p1, p3));
  EXPECT_EQ(std::max(choisis[0].Numero, choisis[1].Numero), std::max(p1, p3));
  EXPECT_EQ(choisis[0].Nombre, 1u);
  EXPECT_EQ(DemandeListeFicheEnCours(), nullptr) << "the request ends with the choice";
  EXPECT_FALSE(fcpDialogueVisible()) << "hidden once its choice is taken";

  // Cancelled: nothing.
  Ensuite([&] {
    TFicheSelection* f = fcpDialogueVisible();
    ASSERT_NE(f, nullptr);
    f->ListeSelection->SelectionnerLigne(1);
    f->BoutonAnnulerClick();
  });
  EXPECT_TRUE(ChoisirLignesListeFiche(base, ListeFicheProfesseurs, {&fiche, &liste}).empty());

  // The subjects chooser: the subject picked comes back, with no election modality.
  const std::vector<std::uint32_t> matieres = TSourceSelectionBase(base).Elements(GenreSourceMatieres);
  ASSERT_GE(matieres.size(), 2u);
  const std::uint32_t matiere = matieres.back();
  QString titre;
  Ensuite([&] {
    TFicheSelection* f = fcpDialogueVisible();
    ASSERT_NE(f, nullptr);
    titre = f->Caption();
    const std::uint32_t ligne = f->Session->Liste.LigneDeElement(0, matiere);
    ASSERT_NE(ligne, 0u);
    f->ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
    f->BoutonValiderClick();
  });
  const std::vector<TLigneChoisieFiche> sujets = ChoisirLignesListeFiche(base, ListeFicheMatieres, {&fiche, &liste});
  EXPECT_EQ(titre, QString::fromStdString(TraduireOuCle("FicMatieMatieres")));
  ASSERT_EQ(sujets.size(), 1u);
  EXPECT_EQ(sujets[0].Numero, matiere);
  EXPECT_EQ(sujets[0].Valeur, 0u);
  d.ContexteFicheCours = ContexteFicheNormal;
}

}  // namespace
}  // namespace brevanor
