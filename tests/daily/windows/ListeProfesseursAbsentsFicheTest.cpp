// The absent-teacher list made through the teacher lists' registration on a school built
// through the orders: its own columns, no creation row, the name sort while it is shown and
// the teacher lists' own sort given back when it is left.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>
#include <vector>

#include "common/DossierEssai.h"
#include "daily/windows/ListeProfesseursAbsentsFiche.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/ComptesAbsences.h"
#include "model/absences/OrdresAbsences.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/orders/Genres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Familles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/sheets/members/ListesProfesseurs.h"

namespace brevanor::test {
namespace {

class ListeProfesseursAbsents : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 4, 2, 2), ecole)) << ecole.Erreur;
    CatalogueColonnesListes() = &catalogue;
    InstallerListeProfesseursAbsents();
    EnregistrerListesProfesseurs([this] { return static_cast<TNetBase*>(base); }, services);
  }
  void TearDown() override {
    hotes.clear();
    RetirerListeProfesseursAbsents();
    RetirerListesProfesseurs();
    CatalogueColonnesListes() = nullptr;
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  template <class T>
  std::unique_ptr<T> Ouvrir(const char* classe, std::uint8_t groupe) {
    services.GroupeSansComposition = groupe;
    std::unique_ptr<T> f(dynamic_cast<T*>(ConstruireFiche(classe)));
    EXPECT_NE(f, nullptr);
    if (!f) return f;
    ExtraireProfesseurs(f->EtatListe().Genre, 0);
    hotes.push_back(std::make_unique<QWidget>());
    f->Installer(hotes.back().get(), 2);
    return f;
  }
  static std::uint8_t Numero(const char* id) { return NumeroColonne(TTableColonnes::Professeurs, id); }
  // The absent-teacher list filled and shown in a host of that width, its two title-row menus
  // recorded instead of opened.
  std::unique_ptr<TFicheListeAbsenceProfesseurs> OuvrirMontree(int largeur) {
    auto f = Ouvrir<TFicheListeAbsenceProfesseurs>(ClasseFicheListeAbsenceProfesseurs, 9);
    if (!f) return f;
    f->Actualiser(0);
    f->OuvrirMenuPeriodesSession = [this](const std::vector<TEntreeMenuPeriodesSession>& m, const QPoint&) {
      menusPeriodes.push_back(m);
    };
    f->OuvrirMenuFamilles = [this](const std::vector<TEntreeMenuPeriodesSession>& m, const QPoint&) {
      menusFamilles.push_back(m);
    };
    hotes.back()->resize(largeur, 300);
    f->Forme.PanneauFenetre->setGeometry(0, 0, largeur, 300);
    f->Forme.Disposer();
    hotes.back()->show();
    return f;
  }

  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai application;
  TCatalogueColonnesMemoire catalogue;
  TServicesFichesListes services;
  std::vector<std::unique_ptr<QWidget>> hotes;
  std::vector<std::vector<TEntreeMenuPeriodesSession>> menusPeriodes, menusFamilles;
};

TEST_F(ListeProfesseursAbsents, TrieeParNomPendantSonAffichageElleRendAuxListesLeurTri) {
  auto profs = Ouvrir<TFicheListeProfesseursMembre>("TFicheListeProfesseurs", 4);
  ASSERT_NE(profs, nullptr);
  profs->EtatListe().Tri.CritereTri = Numero("ColProfPrenom");
  profs->Detacher();
  auto absents = Ouvrir<TFicheListeAbsenceProfesseurs>(ClasseFicheListeAbsenceProfesseurs, 9);
  ASSERT_NE(absents, nullptr);
  EXPECT_EQ(CritereTriProfesseurs(), Numero("ColProfNom"));
  EXPECT_EQ(absents->Liste()->ZoKOptions() & AvecCreation, 0);
  absents->Detacher();
  EXPECT_EQ(CritereTriProfesseurs(), Numero("ColProfPrenom"));
}

// The civility column shows only while the base manages civilities, read at each installation.
TEST_F(ListeProfesseursAbsents, LaColonneDeCiviliteSuitLeReglageALInstallation) {
  services.GroupeSansComposition = 9;
  std::unique_ptr<TFicheListeAbsenceProfesseurs> f(
      dynamic_cast<TFicheListeAbsenceProfesseurs*>(ConstruireFiche(ClasseFicheListeAbsenceProfesseurs)));
  ASSERT_NE(f, nullptr);
  ExtraireProfesseurs(f->EtatListe().Genre, 0);
  bool civilite = false;
  f->AvecCivilite = [&civilite] { return civilite; };
  hotes.push_back(std::make_unique<QWidget>());
  for (const bool avec : {false, true, false}) {
    civilite = avec;
    f->Installer(hotes.back().get(), 2);
    EXPECT_EQ(f->Liste()->NumeroColonne("ColProfCiv") >= 0, avec) << avec;
    EXPECT_GE(f->Liste()->NumeroColonne("ColProfNom"), 0);
    f->Detacher();
  }
}

// Installed, the list is the base's teacher display of the absences: the deletion of the
// selected teachers' absences reads its selection and asks it; left, it is no longer asked.
TEST_F(ListeProfesseursAbsents, LaSuppressionDesAbsencesDesProfesseursSelectionnesPasseParLaListe) {
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
  const std::uint32_t motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  const std::uint32_t p = ecole.Professeurs[0], autre = ecole.Professeurs[1];
  TypeDomaineHebdomadaire semaine{};
  semaine.Inclure(3);
  for (const std::uint32_t x : {p, autre})
    ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, x, motif, false, semaine, 0, 2));
  auto absents = Ouvrir<TFicheListeAbsenceProfesseurs>(ClasseFicheListeAbsenceProfesseurs, 9);
  ASSERT_NE(absents, nullptr);
  absents->Actualiser(0);
  absents->SelectionnerProfesseurs({p});
  ASSERT_EQ(AffichageAbsencesProfesseurs(contexte, base->GetNumero()), absents.get());
  ASSERT_EQ(absents->ProfesseursSelectionnes(), std::vector<std::uint32_t>{p});
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    EXPECT_FALSE(SupprimerAbsencesProfesseursSelectionnes(base));
    EXPECT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(AbsencesDeRessource(base, GA_AbsProfesseur, p).size(), 1u);
    messages.Reponses = {mrYes};
    EXPECT_TRUE(SupprimerAbsencesProfesseursSelectionnes(base));
  }
  EXPECT_TRUE(AbsencesDeRessource(base, GA_AbsProfesseur, p).empty());
  EXPECT_EQ(AbsencesDeRessource(base, GA_AbsProfesseur, autre).size(), 1u);
  absents->Detacher();
  EXPECT_EQ(AffichageAbsencesProfesseurs(contexte, base->GetNumero()), nullptr);
}

// A left press on the title of the councils column opens the session periods' menu: "all"
// first, then the base's periods in name order with their tags from 1; anywhere else, or with
// another button, nothing opens.
TEST_F(ListeProfesseursAbsents, LeTitreDeLaColonneDesConseilsOuvreLeMenuDesPeriodesDeSession) {
  ASSERT_TRUE(CreerPeriodesSessionConseilParDefaut(base, nullptr));
  ASSERT_TRUE(CreerPeriodeSessionConseil(base, "Aaa examen", nullptr));
  auto absents = OuvrirMontree(760);
  ASSERT_NE(absents, nullptr);
  const auto& menus = menusPeriodes;
  TBVSkinListe& l = *absents->Liste();
  ASSERT_GE(l.NumeroColonne("ColProfCns"), 0);
  const TRect titre = l.RectangleDeCellule(0, 0), donnee = l.RectangleDeCellule(0, 1);
  const int conseils = l.XColonneNommee("ColProfCns") + 5, nom = l.XColonneNommee("ColProfNom") + 5;
  // The councils column is the list's last, drawn within it.
  (void)Rendu(*hotes.back(), "quotidien-liste-professeurs-absents-conseils");
  EXPECT_EQ(l.GetNomColonneAffichee(l.NombreColonnesNommees()), "ColProfCns");
  EXPECT_LE(l.XColonneNommee("ColProfCns") + l.GetLargeurColonneNommee("ColProfCns"), l.ListeInterne()->width());
  l.OnMouseDown(nullptr, Qt::RightButton, {}, conseils, titre.Top + 3);
  l.OnMouseDown(nullptr, Qt::LeftButton, {}, conseils, donnee.Top + 3);
  l.OnMouseDown(nullptr, Qt::LeftButton, {}, nom, titre.Top + 3);
  EXPECT_TRUE(menus.empty());
  l.OnMouseDown(nullptr, Qt::LeftButton, {}, conseils, titre.Top + 3);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_TRUE(menusFamilles.empty());
  const std::vector<TEntreeMenuPeriodesSession>& m = menus[0];
  ASSERT_EQ(m.size(), 8u);
  EXPECT_EQ(m[0], (TEntreeMenuPeriodesSession{"FicPerCnsTous", {}, 0}));
  EXPECT_EQ(m[1], (TEntreeMenuPeriodesSession{{}, "Aaa examen", 1}));
  for (std::size_t i = 1; i < m.size(); ++i) {
    EXPECT_EQ(m[i].Tag, static_cast<std::int32_t>(i));
    EXPECT_TRUE(m[i].Cle.empty());
    EXPECT_NE(TPeriodeSessionConseil::Chercher(base, m[i].Libelle), 0u) << m[i].Libelle;
  }
  EXPECT_EQ(MenuPeriodesSession(nullptr), (std::vector<TEntreeMenuPeriodesSession>{{"FicPerCnsTous", {}, 0}}));
  // The pop-up is emptied, filled with the texts, and each item gives its tag when chosen.
  QMenu menu;
  menu.addAction("ancien");
  std::vector<int> choisis;
  RemplirMenuPeriodesSession(menu, m, [&choisis](QAction* a) { choisis.push_back(a->data().toInt()); });
  ASSERT_EQ(menu.actions().size(), 8);
  EXPECT_EQ(menu.actions()[0]->text().toStdString(), TraduireOuCle("FicPerCnsTous"));
  EXPECT_EQ(menu.actions()[1]->text().toStdString(), "Aaa examen");
  menu.actions()[1]->trigger();
  menu.actions()[0]->trigger();
  EXPECT_EQ(choisis, (std::vector<int>{1, 0}));
}

// A left press on the title of the family column opens the families menu: the new family first
// (tag 0), then the teacher families in name order, each tag placing the main window's family
// choice on that family; another button, a data row or the subjects' families open nothing.
TEST_F(ListeProfesseursAbsents, LeTitreDeLaColonneDesFamillesOuvreLeMenuDesFamilles) {
  for (const char* nom : {"Sciences", "Langues"}) ASSERT_TRUE(CreerFamille(base, nom, GenreFamProfesseur, nullptr));
  ASSERT_TRUE(CreerFamille(base, "Options", GenreFamMatiere, nullptr));
  auto absents = OuvrirMontree(760);
  ASSERT_NE(absents, nullptr);
  const auto& familles = menusFamilles;
  const auto& periodes = menusPeriodes;
  TBVSkinListe& l = *absents->Liste();
  ASSERT_GE(l.NumeroColonne("ColProfFamille"), 0);
  EXPECT_LE(l.XColonneNommee("ColProfFamille") + l.GetLargeurColonneNommee("ColProfFamille"), l.ListeInterne()->width());
  (void)Rendu(*hotes.back(), "quotidien-liste-professeurs-absents-familles");
  const TRect titre = l.RectangleDeCellule(0, 0), donnee = l.RectangleDeCellule(0, 1);
  const int x = l.XColonneNommee("ColProfFamille") + 5;
  l.OnMouseDown(nullptr, Qt::RightButton, {}, x, titre.Top + 3);
  l.OnMouseDown(nullptr, Qt::LeftButton, {}, x, donnee.Top + 3);
  EXPECT_TRUE(familles.empty());
  l.OnMouseDown(nullptr, Qt::LeftButton, {}, x, titre.Top + 3);
  EXPECT_TRUE(periodes.empty());
  ASSERT_EQ(familles.size(), 1u);
  EXPECT_EQ(familles[0], (std::vector<TEntreeMenuPeriodesSession>{
                             {"FicPerCnsNouveau", {}, 0}, {{}, "Langues", 1}, {{}, "Sciences", 2}}));
  for (std::size_t i = 1; i < familles[0].size(); ++i) {
    ASSERT_TRUE(PositionnerFamille(base, static_cast<std::uint32_t>(familles[0][i].Tag), GenreFamProfesseur));
    EXPECT_EQ(NomFamille(base, NumeroCourantTable(TableFamille(base))), familles[0][i].Libelle);
  }
  EXPECT_EQ(MenuFamillesProfesseurs(nullptr), (std::vector<TEntreeMenuPeriodesSession>{{"FicPerCnsNouveau", {}, 0}}));
  // Narrow and scrolled to its last columns, the press is read on the column shown under it.
  hotes.back()->resize(300, 300);
  absents->Forme.PanneauFenetre->setGeometry(0, 0, 300, 300);
  absents->Forme.Disposer();
  l.SetColonneGauche(l.NombreColonnesNommees() - 2);
  ASSERT_GT(l.GetColonneGauche(), 0);
  const int defile = l.XDefile(l.XColonneNommee("ColProfFamille")) + 5;
  ASSERT_GT(defile, 0);
  ASSERT_LT(defile, l.ListeInterne()->width());
  l.OnMouseDown(nullptr, Qt::LeftButton, {}, defile, titre.Top + 3);
  EXPECT_EQ(familles.size(), 2u);
  EXPECT_TRUE(periodes.empty());
}

TEST(ColonnesListeProfesseursAbsents, LaCiviliteSeuleDependDuReglage) {
  const auto avec = ColonnesListeAbsenceProfesseurs(true), sans = ColonnesListeAbsenceProfesseurs(false);
  ASSERT_EQ(avec.size(), 10u);
  ASSERT_EQ(sans.size(), 9u);
  EXPECT_EQ(avec.front().Numero, NumeroColonne(TTableColonnes::Professeurs, "ColProfCiv"));
  EXPECT_EQ(avec.back().Numero, NumeroColonne(TTableColonnes::Professeurs, "ColProfCns"));
  for (std::size_t i = 0; i < sans.size(); ++i) {
    EXPECT_EQ(sans[i].Numero, avec[i + 1].Numero);
    EXPECT_EQ(sans[i].Largeur, avec[i + 1].Largeur);
    EXPECT_NE(sans[i].Numero, 0);
  }
}

// On a school built through the orders, the teacher's record carries the half-days its
// absences take: a Monday morning and afternoon entered on week 3 count two, clearing the
// afternoon one, another teacher none; a change of the year that takes the absence away is
// counted at the next reading, and so are the absences the plain orders create and delete.
TEST_F(ListeProfesseursAbsents, LaFicheDuProfesseurCompteLesDemiJourneesDeSesAbsences) {
  (void)InitialiserRessourcesAMettreAJour(contexte, 0, [](std::uint8_t, std::uint32_t) {});
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r));
  const std::uint32_t motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  const std::uint32_t p = ecole.Professeurs[0], autre = ecole.Professeurs[1];
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_GT(grille.FinMatin, 0u);
  ASSERT_LT(grille.DebutApresMidi, grille.PasParJour);
  TypeDomaineHebdomadaire semaine;
  semaine.Inclure(3);
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, p), 0u);
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, p, motif, false, semaine, 0, 0, &r));
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, p, motif, false, semaine, grille.DebutApresMidi,
                                     grille.DebutApresMidi, &r));
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, p), 2u);
  EXPECT_EQ(TAccesProfesseurs::Texte(base, p, TexteProfesseur::DemiJourneesAbsence), "2");
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, autre), 0u);
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, p, 0, true, semaine, grille.DebutApresMidi,
                                     grille.DebutApresMidi, &r));
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, p), 1u);
  // A year starting three weeks later takes away the absence of week 3: read again, none.
  ASSERT_TRUE(DecalerAbsences(base, 4, 52, &r));
  EXPECT_TRUE(AbsencesDeRessource(base, GA_AbsProfesseur, p).empty());
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, p), 0u);
  // The plain orders count too: an absence created alone, then deleted alone.
  const std::uint32_t lundi = PlaceAnnuelle(grille, 0, 5);
  std::uint32_t absence = 0;
  ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, autre, motif, lundi, lundi, false, &r, 0, &absence));
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, autre), 1u);
  ASSERT_TRUE(SupprimerAbsence(base, absence, &r));
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, autre), 0u);
  LibererRessourcesAMettreAJour(contexte, 0);
}

}  // namespace
}  // namespace brevanor::test
