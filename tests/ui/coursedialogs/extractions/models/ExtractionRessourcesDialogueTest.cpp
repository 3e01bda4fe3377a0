// The resource extraction dialog's model on a school built through the product's orders: the
// layout by genre, the brushes and the strokes over the two week halves, the ticked lists, the
// shared brush and sheet context given back, and the criteria run through the resource
// extraction walk (room groups, disciplines, headings, the limit, the placed courses' weeks for
// the occupied cells, the resources' own availabilities for the free and unavailable cells).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/reference/Sites.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/extractions/models/ExtractionRessourcesDialogue.h"

namespace brevanor {
namespace {

class ExtractionRessourcesDialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-extraction-ressources-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_NE(base, nullptr);
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 3, 2, 3);
    d.GroupesDeSalles = 1;  // the first two rooms are in the group
    d.SallesParGroupe = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::unique_ptr<TExtractionRessourcesDialogue> Dialogue(std::uint8_t genre, bool parmiExtraits = false) {
    return std::make_unique<TExtractionRessourcesDialogue>(base, genre, session, parmiExtraits);
  }
  // The walk run on the dialog's criteria; the marks of the records afterwards.
  std::vector<bool> Extraire(const TExtractionRessourcesDialogue& d, std::uint8_t action,
                             const std::vector<std::uint32_t>& numeros) {
    TEmploiDuTempsSimpleBase simple(base);
    (void)ExtraireRessourcesSelonCriteres(base, d.Criteres(action), simple);
    std::vector<bool> marques;
    for (const std::uint32_t n : numeros) marques.push_back(EstExtraitGenre(base, d.Genre(), n));
    return marques;
  }
  std::uint32_t CreerDisciplineEssai(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDiscipline(base, nom, &r));
    return NumeroCourantTable(TDiscipline::Table(base));
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteDialoguesCours session;
};

TEST(DispositionExtractionRessources, LesPanneauxEtLaLargeurSuiventLeGenre) {
  struct TCas {
    std::uint8_t Genre;
    bool Familles;
    std::uint32_t Disciplines;
    bool Sites;
    bool VoitFamilles, VoitParametres;
    int Largeur;
  };
  const TCas cas[] = {
      {ExtractionProfesseurs, true, 3, true, true, true, 765},   // both panels
      {ExtractionProfesseurs, false, 3, false, false, true, 593},
      {ExtractionProfesseurs, true, 1, false, true, false, 593},  // the no-discipline article only
      {ExtractionProfesseurs, false, 1, true, false, false, 420},
      {ExtractionGroupes, true, 5, true, false, false, 420},       // the grid only
      {ExtractionClasses, true, 5, true, true, false, 593},
      {ExtractionClasses, false, 5, true, false, false, 420},
      {ExtractionSalles, true, 5, true, false, true, 593},
      {ExtractionSalles, true, 5, false, false, false, 420},
  };
  for (const TCas& c : cas) {
    const TDispositionExtractionRessources d = DispositionExtractionRessources(c.Genre, c.Familles, c.Disciplines, c.Sites);
    EXPECT_EQ(d.Familles, c.VoitFamilles) << int(c.Genre);
    EXPECT_EQ(d.Parametres, c.VoitParametres) << int(c.Genre);
    EXPECT_EQ(d.LargeurClient, c.Largeur) << int(c.Genre);
  }
  EXPECT_FALSE(DispositionExtractionRessources(ExtractionGroupes, true, 5, true).FamillesActives);
  EXPECT_FALSE(DispositionExtractionRessources(ExtractionGroupes, true, 5, true).ParametresActives);
  EXPECT_TRUE(DispositionExtractionRessources(ExtractionSalles, true, 5, true).ParametresActives);
  EXPECT_FALSE(DispositionExtractionRessources(ExtractionSalles, true, 5, true).FamillesActives);
  EXPECT_STREQ(DispositionExtractionRessources(ExtractionSalles, false, 0, true).CleParametres, "FicExtRessourceSites");
  EXPECT_STREQ(DispositionExtractionRessources(ExtractionClasses, false, 0, false).CleTitre, "FicExtRessourceExtClasses");
}

TEST(CouleurMoitieExtraction, UnDrapeauUneCouleur) {
  EXPECT_EQ(CouleurMoitieExtraction(PinceauIndisponible, false, 0x808080), 0x0000FFu);
  EXPECT_EQ(CouleurMoitieExtraction(PinceauLibre, false, 0x808080), 0xFFFF00u);
  EXPECT_EQ(CouleurMoitieExtraction(PinceauOccupe, false, 0x808080), 0xFF0000u);
  EXPECT_EQ(CouleurMoitieExtraction(PinceauOccupe, true, 0x808080), 0x660000u);
  EXPECT_EQ(CouleurMoitieExtraction(1u << 24, false, 0x808080), 0x808080u);
}

TEST_F(ExtractionRessourcesDialogueTest, LeDialogueGardeLePinceauPartageEtLeContexteDeLaFiche) {
  session.OutilDisponibilites = 0x40000000u;
  session.ContexteFicheCours = ContexteFicheNormal;
  {
    auto d = Dialogue(ExtractionProfesseurs);
    EXPECT_EQ(session.ContexteFicheCours, ContexteFicheExtraction);
    EXPECT_EQ(session.OutilDisponibilites, PinceauLibre);
    EXPECT_TRUE(d->PinceauEnfonce(PinceauLibre));
    EXPECT_EQ(d->SemainesAPeindre(), PeindreDeuxSemaines);
    (void)d->ActionnerPinceau(PinceauIndisponible);
    EXPECT_EQ(session.OutilDisponibilites, PinceauIndisponible);
    EXPECT_GT(d->Colonnes(), 0u);
    EXPECT_GT(d->Lignes(), 0u);
  }
  EXPECT_EQ(session.OutilDisponibilites, 0x40000000u);
  EXPECT_EQ(session.ContexteFicheCours, ContexteFicheNormal);
}

TEST_F(ExtractionRessourcesDialogueTest, LesTraitsPeignentEffacentEtSuiventLesSemaines) {
  auto d = Dialogue(ExtractionGroupes);
  // A rectangle on both weeks, previewed from the snapshot: coming back shrinks it.
  ASSERT_TRUE(d->Appuyer({0, 0}));
  const std::optional<TBlocGrille> zone = d->Deplacer({1, 2});
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(*zone, (TBlocGrille{0, 0, 1, 2}));
  EXPECT_EQ(d->Deplacer({0, 1}), (TBlocGrille{0, 0, 1, 2}));  // old and new rectangles
  d->Relacher();
  EXPECT_EQ(d->Cellule(0, {0, 1}), PinceauLibre);
  EXPECT_EQ(d->Cellule(1, {0, 1}), PinceauLibre);
  EXPECT_EQ(d->Cellule(0, {1, 2}), 0u);
  EXPECT_EQ(d->Cellule(0, {0, 2}), 0u);
  // Week A only, another brush: week B keeps its free cells; painting replaces the flags.
  (void)d->ActionnerPinceau(PinceauOccupe);
  d->ChoisirSemaines(PeindreSemaineA);
  ASSERT_TRUE(d->Appuyer({0, 0}));
  (void)d->Deplacer({0, 3});
  d->Relacher();
  EXPECT_EQ(d->Cellule(0, {0, 0}), PinceauOccupe);
  EXPECT_EQ(d->Cellule(0, {0, 3}), PinceauOccupe);
  EXPECT_EQ(d->Cellule(1, {0, 0}), PinceauLibre);
  EXPECT_EQ(d->Cellule(1, {0, 3}), 0u);
  // A stroke starting on the brush's flag erases its rectangle, on its weeks only.
  ASSERT_TRUE(d->Appuyer({0, 1}));
  (void)d->Deplacer({0, 2});
  d->Relacher();
  EXPECT_EQ(d->Cellule(0, {0, 1}), 0u);
  EXPECT_EQ(d->Cellule(0, {0, 2}), 0u);
  EXPECT_EQ(d->Cellule(0, {0, 3}), PinceauOccupe);
  EXPECT_EQ(d->Cellule(1, {0, 1}), PinceauLibre);
  // With both weeks, each half decides: week A (empty) paints, week B (free) paints too.
  d->ChoisirSemaines(PeindreDeuxSemaines);
  ASSERT_TRUE(d->Appuyer({0, 1}));
  d->Relacher();
  EXPECT_EQ(d->Cellule(0, {0, 1}), PinceauOccupe);
  EXPECT_EQ(d->Cellule(1, {0, 1}), PinceauOccupe);
  // Outside the grid nothing starts.
  EXPECT_FALSE(d->Appuyer({-1, 0}));
  EXPECT_FALSE(d->Appuyer({static_cast<std::int32_t>(d->Colonnes()), 0}));
  EXPECT_FALSE(d->Deplacer({0, 0}).has_value());
  // Releasing the pressed brush erases everything painted, both weeks.
  EXPECT_TRUE(d->GrillePeinte());
  EXPECT_TRUE(d->ActionnerPinceau(PinceauOccupe));
  EXPECT_FALSE(d->PinceauEnfonce(PinceauOccupe));
  EXPECT_FALSE(d->GrillePeinte());
  EXPECT_FALSE(d->ActionnerPinceau(PinceauOccupe));  // pressed again
  EXPECT_TRUE(d->PinceauEnfonce(PinceauOccupe));
}

TEST_F(ExtractionRessourcesDialogueTest, LesGroupesNOffrentQueLaGrille) {
  auto d = Dialogue(ExtractionGroupes);
  EXPECT_FALSE(d->Disposition().Familles);
  EXPECT_FALSE(d->Disposition().Parametres);
  EXPECT_EQ(d->Disposition().LargeurClient, LargeurExtractionSansPanneau);
  EXPECT_TRUE(d->Familles().empty());
  EXPECT_TRUE(d->Parametres().empty());
  // Nothing painted, no filter: the walk changes nothing.
  const TCriteresExtractionRessources c = d->Criteres(0);
  EXPECT_FALSE(CriteresUtilises(c));
}

TEST_F(ExtractionRessourcesDialogueTest, UneSalleDUnGroupeNEstJamaisExtraite) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSite(base, "Nord", 0xC0C0C0, &r));
  const std::uint32_t nord = NumeroCourantTable(TSite::Table(base));
  for (const std::uint32_t s : ecole.Salles) ASSERT_TRUE(ModifierSiteSalleNumero(base, s, nord, &r));
  TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  (void)SetModeChangementSite(contexte, *infos, 1);
  ASSERT_EQ(TRelationSalles::GroupeDeSalle(base, ecole.Salles[0]) != 0, true);
  SetExtraitSalles(base, ecole.Salles, false);
  ASSERT_TRUE(SetExtraitGenre(base, ExtractionSalles, ecole.Salles[0], true));

  auto d = Dialogue(ExtractionSalles);
  EXPECT_TRUE(d->Disposition().Parametres);
  EXPECT_EQ(d->Disposition().LargeurClient, LargeurExtractionUnPanneau);
  std::size_t ligneNord = d->Parametres().size();
  for (std::size_t i = 0; i < d->Parametres().size(); ++i)
    if (d->Parametres()[i].Numero == nord) ligneNord = i;
  ASSERT_LT(ligneNord, d->Parametres().size());
  EXPECT_EQ(d->Parametres()[ligneNord].Texte, "Nord");
  // The sites filter is on only once a site is ticked.
  EXPECT_FALSE(d->Criteres(0).FiltreSites);
  ASSERT_TRUE(d->BasculerParametre(ligneNord));
  EXPECT_TRUE(d->ParametreCoche(ligneNord));
  EXPECT_TRUE(d->Criteres(0).FiltreSites);
  // Every room is on "Nord": only the room outside the group is extracted.
  const std::vector<std::uint32_t> salles{ecole.Salles[0], ecole.Salles[1], ecole.Salles[2]};
  TNetGenre* t = TableGenreExtraction(base, ExtractionSalles);
  TEmploiDuTempsSimpleBase simple(base);
  (void)ExtraireRessourcesSelonCriteres(base, d->Criteres(1), simple);  // add
  for (const std::uint32_t s : {ecole.Salles[0], ecole.Salles[1]}) {
    ASSERT_TRUE(t->AllerA(s));
    EXPECT_FALSE(EstExtraitCourantGenre(base, ExtractionSalles)) << s;  // its own mark cleared
  }
  ASSERT_TRUE(t->AllerA(ecole.Salles[2]));
  EXPECT_TRUE(EstExtraitCourantGenre(base, ExtractionSalles));
  // Unticked again: no filter.
  ASSERT_TRUE(d->BasculerParametre(ligneNord));
  EXPECT_FALSE(d->Criteres(0).FiltreSites);
  EXPECT_FALSE(d->BasculerParametre(d->Parametres().size()));
}

TEST_F(ExtractionRessourcesDialogueTest, LesDisciplinesEtLaLimiteNeFontQueReduire) {
  const std::uint32_t maths = CreerDisciplineEssai("MATHS"), lettres = CreerDisciplineEssai("LETTRES");
  const std::vector<std::uint32_t>& profs = ecole.Professeurs;
  ASSERT_EQ(profs.size(), 3u);
  ASSERT_TRUE(ModifierDisciplineTableauProfesseurs(base, {profs[0], profs[1]}, maths));
  ASSERT_TRUE(ModifierDisciplineTableauProfesseurs(base, {profs[2]}, lettres));

  auto d = Dialogue(ExtractionProfesseurs);
  EXPECT_TRUE(d->Disposition().Parametres);
  ASSERT_GE(d->Parametres().size(), 3u);
  EXPECT_EQ(d->Parametres()[0].Texte, "Aucune");  // the no-discipline article first
  const auto ligne = [&](std::uint32_t discipline) {
    for (std::size_t i = 0; i < d->Parametres().size(); ++i)
      if (d->Parametres()[i].Numero == discipline) return i;
    return d->Parametres().size();
  };
  ASSERT_TRUE(d->BasculerParametre(ligne(maths)));
  EXPECT_EQ(Extraire(*d, 0, profs), (std::vector<bool>{true, true, false}));
  // The limit on: extracting "LETTRES" among the extracted ones leaves none.
  ASSERT_TRUE(d->BasculerParametre(ligne(maths)));
  ASSERT_TRUE(d->BasculerParametre(ligne(lettres)));
  d->ParmiExtraits = true;
  EXPECT_EQ(Extraire(*d, 0, profs), (std::vector<bool>{false, false, false}));
  // Add then remove.
  d->ParmiExtraits = false;
  EXPECT_EQ(Extraire(*d, 1, profs), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(d->BasculerParametre(ligne(maths)));
  EXPECT_EQ(Extraire(*d, 1, profs), (std::vector<bool>{true, true, true}));
  ASSERT_TRUE(d->BasculerParametre(ligne(lettres)));
  EXPECT_EQ(Extraire(*d, 2, profs), (std::vector<bool>{false, false, true}));
}

TEST_F(ExtractionRessourcesDialogueTest, LesRubriquesDeLaFamilleChoisieFiltrentLesClasses) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerFamille(base, "Niveaux", 4, &r));
  const std::uint32_t niveaux = NumeroCourantTable(TableFamille(base));
  ASSERT_TRUE(CreerSousFamille(base, "Seconde", niveaux, &r));
  const std::uint32_t seconde = NumeroCourantTable(TableSousFamille(base));
  ASSERT_TRUE(CreerSousFamille(base, "Premiere", niveaux, &r));
  ASSERT_TRUE(AssocierSousFamilleAElement(base, seconde, ecole.Classes[1], &r));
  ASSERT_TRUE(CreerFamille(base, "Zones", 4, &r));  // current now

  auto d = Dialogue(ExtractionClasses);
  EXPECT_TRUE(d->Disposition().Familles);
  ASSERT_EQ(d->Familles().size(), 2u);
  EXPECT_EQ(d->Familles()[0].Texte, "Niveaux");
  EXPECT_EQ(d->Familles()[1].Texte, "Zones");
  EXPECT_TRUE(d->Rubriques().empty());  // until a family is chosen
  d->ChoisirFamille(0);
  EXPECT_EQ(NumeroCourantTable(TableFamille(base)), niveaux);  // made current
  ASSERT_EQ(d->Rubriques().size(), 2u);
  EXPECT_EQ(d->Rubriques()[0].Texte, "Premiere");  // in name order
  EXPECT_FALSE(d->Criteres(0).FiltreRubriques);
  ASSERT_TRUE(d->BasculerRubrique(1));
  EXPECT_TRUE(d->RubriqueCochee(1));
  EXPECT_EQ(Extraire(*d, 0, ecole.Classes), (std::vector<bool>{false, true}));
  // Choosing the family again empties the headings' set.
  d->ChoisirFamille(0);
  EXPECT_FALSE(d->RubriqueCochee(1));
  EXPECT_FALSE(d->Criteres(0).FiltreRubriques);
}

TEST_F(ExtractionRessourcesDialogueTest, LesCasesLibresEtIndisponiblesLisentLesDisponibilitesDeLaRessource) {
  const std::vector<std::uint32_t>& profs = ecole.Professeurs;
  // Teacher 1 unavailable at place 2 on every week.
  ASSERT_TRUE(AjouterDisponibilite(base, GenreArticleDeGenre(0), profs[1], GD_IndisponibiliteDure,
                                   TypeDomaineHebdomadaire::AnneeEntiere(), 2, 2, nullptr));
  auto d = Dialogue(ExtractionProfesseurs);
  // "Indisponible" painted at place 2 (day 0, step 2): only teacher 1.
  (void)d->ActionnerPinceau(PinceauIndisponible);
  ASSERT_TRUE(d->Appuyer({0, 2}));
  d->Relacher();
  EXPECT_EQ(Extraire(*d, 0, profs), (std::vector<bool>{false, true, false}));
  // "Libre" there instead: every teacher but 1.
  (void)d->ActionnerPinceau(PinceauLibre);
  ASSERT_TRUE(d->Appuyer({0, 2}));
  d->Relacher();
  ASSERT_EQ(d->Cellule(0, {0, 2}), PinceauLibre);
  EXPECT_EQ(Extraire(*d, 0, profs), (std::vector<bool>{true, false, true}));
}

TEST_F(ExtractionRessourcesDialogueTest, LesCasesOccupeesLisentLaSemaineDuCoursPlace) {
  // A second school with one course, placed by hand at place 1 (day 0, step 1).
  TContexteApplication autre{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* b = essai::OuvrirBaseProduitEssai(autre, Dossier / "cours.ZOK");
  ASSERT_NE(b, nullptr);
  essai::TEcoleConstruite e;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(b, essai::DescriptionEcoleSimple(1, 1, 2, 1, 1), e)) << e.Erreur;
  ASSERT_EQ(e.Cours.size(), 1u);
  const std::vector<std::uint32_t> profs =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(b, e.Cours[0], 0, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_EQ(profs.size(), 1u);
  const auto placer = [&](std::uint8_t periode) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(b, e.Cours[0], c));
    c.Etat = EC_Pose;
    c.Place = 1;
    c.Duree = 1;
    c.Periode = periode;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(b)->Curseur(), e.Cours[0], &c));
  };
  TContexteDialoguesCours s;
  TExtractionRessourcesDialogue d(b, ExtractionProfesseurs, s, false);
  (void)d.ActionnerPinceau(PinceauOccupe);
  d.ChoisirSemaines(PeindreSemaineB);
  ASSERT_TRUE(d.Appuyer({0, 1}));
  d.Relacher();
  ASSERT_EQ(d.Cellule(0, {0, 1}), 0u);
  const auto extrait = [&] {
    TEmploiDuTempsSimpleBase simple(b);
    EXPECT_TRUE(ExtraireRessourcesSelonCriteres(b, d.Criteres(0), simple));
    return EstExtraitGenre(b, ExtractionProfesseurs, profs[0]);
  };
  placer(PS_SemaineAB);  // a weekly course counts on either half
  EXPECT_TRUE(extrait());
  placer(PS_SemaineA);  // a week-A course only on the week-A half
  EXPECT_FALSE(extrait());
  placer(PS_SemaineB);
  EXPECT_TRUE(extrait());
}

}  // namespace
}  // namespace brevanor
