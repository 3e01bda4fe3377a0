// What the automatic placement leaves out because its answer cannot change. A course's reading
// answered without being taken again while nothing was written in the base since it was kept:
// answered so after a rolled-back attempt, never after a committed change or a change of the
// engine's settings; and a whole run answering so gives the same timetable, the same moves tried
// and skipped, as a run that takes every reading whole. The search's levels without a budget of
// displacements list only the free places, and the levels with one list the places with
// displacements only once no free place served: a run gives the same timetable as one that
// lists every candidate at once at every level, the free places listed alone are those listed
// with the others, in the same order, each with its value, and the places with displacements
// listed afterwards, past an attempt rolled back, are those listed with the free ones. A level
// without a budget whose refusals leave no place free lists nothing before the costs are
// computed: it lists nothing exactly where the whole evaluation lists no free place, and the
// places the whole evaluation lists where their order needs no value. The
// refusals that the sort of the displaced entries read last serve the next such listing of that
// course, and not once a table was written or a course evaluated since.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/LecturesCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "engine/constraints/ValeursPlaces.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

// A school built through the orders into a base of its own, every course off the grid.
struct TEcoleAuCalcul {
  explicit TEcoleAuCalcul(const essai::TDescriptionEcole& d) {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    contexte.DefinirHorloge([] { return 46000.5; });
    moteur = InstallerMoteurBase(contexte, 0, &erreur);
    if (moteur == nullptr) return;
    if (!essai::ConstruireEcoleParOrdres(base, d, ecole)) {
      erreur = ecole.Erreur;
      moteur = nullptr;
      return;
    }
    ExtraireTousLesCours(contexte, 0);
  }
  ~TEcoleAuCalcul() { LibererMoteurBase(contexte, 0); }
  TEcoleAuCalcul(const TEcoleAuCalcul&) = delete;
  TEcoleAuCalcul& operator=(const TEcoleAuCalcul&) = delete;

  // Every course's state, place, week kind and failure reason.
  std::vector<std::array<std::uint32_t, 5>> Etats() const {
    std::vector<std::array<std::uint32_t, 5>> etats;
    ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours& c) {
      etats.push_back({n, c.Etat, c.Place, c.Periode, c.RaisonEchec});
    });
    return etats;
  }
  // Placed at the first place the timetable takes it; false when none does.
  bool Placer(std::uint32_t cours) {
    TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
    const std::uint32_t places = moteur->Parametres().Dimensions.NombrePlaces;
    for (std::uint32_t p = 0; facade != nullptr && p < places; ++p)
      if (!TEmploiDuTemps::EstRefuse(
              PlacerCours(*facade, cours, p, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, OPB_ALaMain)))
        return true;
    return false;
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TContexteEvaluation* moteur = nullptr;
  essai::TEcoleConstruite ecole;
  std::string erreur;
};

essai::TDescriptionEcole PetiteEcole() { return essai::DescriptionPetiteEcole(); }

// The small school with fortnights and fathers, for the listings of the candidates.
essai::TDescriptionEcole EcoleQuinzainesEtPeres() {
  essai::TDescriptionEcole d = PetiteEcole();
  d.PourcentQuinzaines = 30;
  d.PourcentPeres = 10;
  return d;
}

// The candidates' values and keys, in their order.
std::vector<std::array<std::int32_t, 2>> ClesDe(const std::vector<TCandidatRecherche>& liste) {
  std::vector<std::array<std::int32_t, 2>> v;
  for (const TCandidatRecherche& k : liste) v.push_back({k.Valeur, k.Cle});
  return v;
}

// The course's weeks of a candidate's kind.
TMotSemaines SemainesDuGenre(const TEcoleAuCalcul& e, TMotSemaines semaines, std::uint8_t periode) {
  const auto& frequences = e.moteur->Parametres().Frequences;
  return semaines & frequences[periode == PS_SemaineA ? 1 : periode == PS_SemaineB ? 2 : 0];
}

// Each course of a school placed by the driver but the children (a placed one taken off first,
// in a trial rolled back after), as an entry of depth 2 of a search of strategy 9.
template <class F>
void ParcourirEntreesDeProfondeur2(TEcoleAuCalcul& e, F&& f) {
  ParcourirCoursIndex0(e.base, [&](std::uint32_t c, const TypeCours& lu) {
    if (lu.Parente == PC_CoursFils || lu.StatutCours != SC_EnseignementNormal) return;
    SCOPED_TRACE(c);
    TNetTransaction* essai = e.base->DebuterEssai(false);
    ASSERT_NE(essai, nullptr);
    TRechercheMeilleurePlace recherche(e.contexte, 0, nullptr, MotAnnee, 9);
    TypeCoursDepose entree = recherche.InitialiserCoursDepose(c, 2);
    entree.Semaines = recherche.SemainesDuCoursDepose(c, MotAnnee);
    if (lu.Etat == EC_Pose ? recherche.DeposerPourRecherche(c, MotAnnee, entree) : entree.Semaines != 0)
      f(c, recherche, entree);
    essai->Annuler();
  });
}

// Two simple courses sharing the teacher, the first placed.
bool DeuxCoursDuMemeProfesseur(TEcoleAuCalcul& e, std::uint32_t& x, std::uint32_t& y) {
  ISourceCours& source = e.moteur->Source();
  const auto professeur = [&](std::uint32_t c) -> std::uint32_t {
    TypeCours lu;
    if (!TCours::Lire(e.base, c, lu) || lu.Parente != PC_CoursSimple) return 0;
    for (std::uint32_t r : source.RelationsDuCours(c)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel) && rel.Genre == GenreMoteurProfesseur) return rel.Ressource;
    }
    return 0;
  };
  for (std::uint32_t a : e.ecole.Cours)
    for (std::uint32_t b : e.ecole.Cours)
      if (a != b && professeur(a) != 0 && professeur(a) == professeur(b)) {
        x = a;
        y = b;
        return e.Placer(x);
      }
  return false;
}

TEST(LecturesSansRelecture, UneLectureGardeeNeRepondSansRelectureQueSiRienNAEteEcrit) {
  TEcoleAuCalcul e(PetiteEcole());
  ASSERT_NE(e.moteur, nullptr) << e.erreur;
  std::uint32_t x = 0, y = 0;
  ASSERT_TRUE(DeuxCoursDuMemeProfesseur(e, x, y));
  TLecturesCours lectures(e.contexte, 0);
  // As the driver does it: read, an attempt that moves nothing (rolled back), kept.
  const auto essayer = [&](bool attendu) {
    EXPECT_EQ(lectures.Inchangees(x, MotAnnee), attendu);
    TNetTransaction* essai = e.base->DebuterEssai(false);
    ASSERT_NE(essai, nullptr);
    ASSERT_TRUE(e.Placer(y));
    essai->Annuler();
    lectures.Garder(x);
  };
  ASSERT_NO_FATAL_FAILURE(essayer(false));
  EXPECT_EQ(lectures.ReponsesSansLecture(), 0u);
  ASSERT_NO_FATAL_FAILURE(essayer(true));
  EXPECT_EQ(lectures.ReponsesSansLecture(), 1u) << "nothing written since the reading was kept";

  // A course of the same teacher placed for good: read again, and found changed.
  ASSERT_TRUE(e.Placer(y));
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
  EXPECT_EQ(lectures.ReponsesSansLecture(), 1u);
  lectures.Garder(x);
  EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
  EXPECT_EQ(lectures.ReponsesSansLecture(), 2u);

  // Other weeks asked, or tolerated causes of the engine changed, with nothing written.
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee & ~TMotSemaines{2}));
  lectures.Garder(x);
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
  lectures.Garder(x);
  TContexteMoteur& moteur = ContexteMoteur(e.contexte, 0);
  const TypeDiagnostics avant = moteur.CausesTolerees;
  moteur.CausesTolerees = TypeDiagnostics::De({3});
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
  moteur.CausesTolerees = avant;
  EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));

  // Something written and undone outside an attempt kept: the reading is taken again, and equal.
  const std::uint64_t sansLecture = lectures.ReponsesSansLecture();
  TNetTransaction* essai = e.base->DebuterEssai(false);
  ASSERT_NE(essai, nullptr);
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(e.contexte, 0);
  ASSERT_NE(facade, nullptr);
  (void)DeposerUnCours(*facade, y, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
  essai->Annuler();
  EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
  EXPECT_EQ(lectures.ReponsesSansLecture(), sansLecture);

  // Taken whole on demand: the same answers, none without a reading.
  lectures.LireToujours(true);
  lectures.Garder(x);
  EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
  EXPECT_EQ(lectures.ReponsesSansLecture(), sansLecture);
}

// The same school placed twice, every reading taken whole or not.
struct TDeuxCalculs {
  std::vector<std::array<std::uint32_t, 5>> Etats;
  TStatistiquesLecturesGardees Statistiques;
};

TDeuxCalculs Calculer(const essai::TDescriptionEcole& d, bool toujoursEntieres, bool candidatsComplets = false) {
  TEcoleAuCalcul e(d);
  EXPECT_NE(e.moteur, nullptr) << e.erreur;
  if (e.moteur == nullptr) return {};
  e.moteur->Etat().OptionsDebug.LecturesToujoursEntieres = toujoursEntieres;
  e.moteur->Etat().OptionsDebug.CandidatsToujoursComplets = candidatsComplets;
  TPiloteCalcul pilote(e.contexte, 0);
  pilote.PlacerCoursAutomatiquement(nullptr, 0);
  return {e.Etats(), pilote.LecturesGardees()};
}

struct TCasEcole {
  const char* Nom;
  essai::TDescriptionEcole Description;
};

std::vector<TCasEcole> Ecoles() {
  essai::TDescriptionEcole avecTout = PetiteEcole();
  avecTout.PourcentQuinzaines = 30;
  avecTout.PourcentPeres = 10;
  avecTout.GroupesDeSalles = 2;
  essai::TDescriptionEcole simple = PetiteEcole();
  simple.PourcentQuinzaines = 0;
  simple.PourcentPeres = 0;
  return {{"plain courses", simple},
          {"fortnights, fathers and room groups", avecTout},
          {"a grown school of 120 courses", essai::DescriptionEcoleCroissante(120)}};
}

TEST(LecturesSansRelecture, UnCalculSansRelecturesDonneLeMemeEmploiDuTemps) {
  for (const TCasEcole& c : Ecoles()) {
    SCOPED_TRACE(c.Nom);
    const TDeuxCalculs entieres = Calculer(c.Description, true);
    const TDeuxCalculs rapides = Calculer(c.Description, false);
    ASSERT_FALSE(entieres.Etats.empty());
    EXPECT_EQ(rapides.Etats, entieres.Etats);
    EXPECT_EQ(rapides.Statistiques.DeplacementsTentes, entieres.Statistiques.DeplacementsTentes);
    EXPECT_EQ(rapides.Statistiques.DeplacementsEvites, entieres.Statistiques.DeplacementsEvites);
    EXPECT_GT(entieres.Statistiques.DeplacementsEvites, 0u);
    EXPECT_EQ(entieres.Statistiques.EvitesSansLecture, 0u);
    EXPECT_GT(rapides.Statistiques.EvitesSansLecture, 0u);
  }
}

TEST(CandidatsSansBudget, UnCalculQuiNeListeQueLesPlacesLibresSansBudgetDonneLeMemeEmploiDuTemps) {
  for (const TCasEcole& c : Ecoles()) {
    SCOPED_TRACE(c.Nom);
    const TDeuxCalculs complets = Calculer(c.Description, false, true);
    const TDeuxCalculs libres = Calculer(c.Description, false, false);
    ASSERT_FALSE(complets.Etats.empty());
    EXPECT_EQ(libres.Etats, complets.Etats);
    EXPECT_EQ(libres.Statistiques.DeplacementsTentes, complets.Statistiques.DeplacementsTentes);
    EXPECT_EQ(libres.Statistiques.DeplacementsEvites, complets.Statistiques.DeplacementsEvites);
  }
}

// Each placed course of a school placed by the driver taken off, its candidates listed with the
// places with displacements and without: the same free places in the same order, each place's
// value its lowest over the weeks of its kind (strategy 8 at its first level counts no penalty).
TEST(CandidatsSansBudget, LesPlacesLibresSontLesMemesSansLesAutres) {
  TEcoleAuCalcul e(EcoleQuinzainesEtPeres());
  ASSERT_NE(e.moteur, nullptr) << e.erreur;
  TPiloteCalcul(e.contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  std::size_t listes = 0, avecDeplacements = 0;
  ParcourirCoursIndex0(e.base, [&](std::uint32_t c, const TypeCours& lu) {
    if (lu.Parente == PC_CoursFils || lu.Etat != EC_Pose) return;
    SCOPED_TRACE(c);
    TNetTransaction* essai = e.base->DebuterEssai(false);
    ASSERT_NE(essai, nullptr);
    TRechercheMeilleurePlace recherche(e.contexte, 0, nullptr, MotAnnee, 8);
    TypeCoursDepose entree;
    if (recherche.DeposerPourRecherche(c, MotAnnee, entree)) {
      const TMotSemaines semaines = recherche.SemainesDuCoursDepose(c, entree.Semaines);
      TRechercheMeilleurePlace::TParametresCandidats parametres;
      parametres.MasquePeriodes = entree.Periode == PS_SemaineAB ? 4 : 3;
      parametres.DernierePlace = e.moteur->Parametres().Dimensions.NombrePlaces - 1;
      TNiveauRecherche niveau;
      niveau.DansBranche = {c};
      entree.Periode = PS_SemaineQ;
      TValeursPlaces& valeurs = recherche.ValeursEtCandidats(entree, semaines, parametres, niveau);
      const std::vector<TCandidatRecherche> libres = niveau.Libres, avec = niveau.AvecDeplacements;
      for (const std::vector<TCandidatRecherche>* liste : {&libres, &avec})
        for (const TCandidatRecherche& candidat : *liste) {
          const TypePlaceCandidate pc = TRechercheMeilleurePlace::DecoderCle(candidat.Cle, parametres.MasquePeriodes);
          const TMotSemaines w = SemainesDuGenre(e, semaines, pc.Periode);
          EXPECT_EQ(candidat.Valeur, valeurs.MinimumSurSemaines(w, static_cast<std::uint32_t>(pc.Place)))
              << "place " << pc.Place << " kind " << int{pc.Periode};
        }
      parametres.LibresSeules = true;
      recherche.ListerPlacesCandidates(valeurs, semaines, entree, niveau.Union, parametres, niveau);
      EXPECT_EQ(ClesDe(niveau.Libres), ClesDe(libres));
      EXPECT_TRUE(niveau.AvecDeplacements.empty());
      // An attempt rolled back, as the free places' attempts are, then the places with
      // displacements: the free places kept as they were, the others as the whole listing's.
      if (!avec.empty()) {
        const auto place = static_cast<std::uint32_t>(
            TRechercheMeilleurePlace::DecoderCle(avec.front().Cle, parametres.MasquePeriodes).Place);
        const auto genants = valeurs.Genants().DeLaPlace(place);
        TNetTransaction* tentative = e.base->DebuterEssai(false);
        ASSERT_NE(tentative, nullptr);
        if (!genants.empty())
          (void)DeposerUnCours(*TEmploiDuTemps::Instance(e.contexte, 0), genants.front().Cours,
                               TypeDomaineHebdomadaire::AnneeEntiere(), 1);
        tentative->Annuler();
      }
      parametres.LibresSeules = false;
      parametres.DeplacementsSeuls = true;
      recherche.ListerPlacesCandidates(valeurs, semaines, entree, niveau.Union, parametres, niveau);
      EXPECT_EQ(ClesDe(niveau.Libres), ClesDe(libres));
      EXPECT_EQ(ClesDe(niveau.AvecDeplacements), ClesDe(avec));
      ++listes;
      avecDeplacements += avec.empty() ? 0 : 1;
    }
    essai->Annuler();
  });
  EXPECT_GT(listes, 10u);
  EXPECT_GT(avecDeplacements, 0u);
}

// Each course of a school placed by the driver (a placed one taken off first), as an entry of a
// level without a budget, over the whole grid and over each day alone, with its own place and
// kind left out or not: its candidates are the free places that the whole evaluation lists, in
// the same order, none exactly where that evaluation lists none, with the same values wherever
// they rank two places or more, and the values handed back give each the same weeks.
TEST(CandidatsSansBudget, SansPlaceLibreSelonLesRefusLaListeEstCelleDeLEvaluationEntiere) {
  TEcoleAuCalcul e(EcoleQuinzainesEtPeres());
  ASSERT_NE(e.moteur, nullptr) << e.erreur;
  TPiloteCalcul(e.contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  const TDimensionsGrille& grille = e.moteur->Parametres().Dimensions;
  ASSERT_GT(grille.PlacesParJour, 0u);
  std::size_t vides = 0, sansRang = 0, rangs = 0;
  ParcourirEntreesDeProfondeur2(e, [&](std::uint32_t c, TRechercheMeilleurePlace& recherche, TypeCoursDepose& entree) {
    entree.Profondeur = 2;
    entree.Budget = 0;
    const TMotSemaines semaines = recherche.SemainesDuCoursDepose(c, entree.Semaines);
    const std::uint8_t periodeLue = entree.Periode;
    for (const bool sienneExclue : {false, true})
      for (std::uint32_t jour = 0; jour <= grille.NombrePlaces / grille.PlacesParJour; ++jour) {
        SCOPED_TRACE(testing::Message() << "own place left out " << sienneExclue << ", range " << jour);
        TRechercheMeilleurePlace::TParametresCandidats parametres;
        parametres.MasquePeriodes = periodeLue == PS_SemaineAB ? 4 : 3;
        // Range 0 the whole grid, range d the day d alone.
        parametres.PremierePlace = jour == 0 ? 0 : (jour - 1) * grille.PlacesParJour;
        parametres.DernierePlace = jour == 0 ? grille.NombrePlaces - 1 : jour * grille.PlacesParJour - 1;
        parametres.Tolerees = recherche.CausesToleresPour(2);
        parametres.LibresSeules = true;
        entree.Periode = sienneExclue ? periodeLue : std::uint8_t{PS_SemaineQ};
        TNiveauRecherche niveau;
        niveau.DansBranche = {c};
        TValeursPlaces& valeurs = recherche.ValeursEtCandidats(entree, semaines, parametres, niveau);
        const auto obtenues = ClesDe(niveau.Libres);
        EXPECT_TRUE(niveau.AvecDeplacements.empty());
        // The whole evaluation and its listing of the free places.
        TValeursPlaces entieres(e.moteur->Etat(), grille);
        e.moteur->JeuAnnuel().RemplirValeursPlaces(c, semaines, 0, false, parametres.Tolerees, entieres);
        TNiveauRecherche reference;
        recherche.ListerPlacesCandidates(entieres, semaines, entree, niveau.Union, parametres, reference);
        const auto attendues = ClesDe(reference.Libres);
        ASSERT_EQ(obtenues.size(), attendues.size());
        // The places without refusal first, then the others, each part in the order of the
        // values where it holds two or more.
        const auto& frequences = e.moteur->Parametres().Frequences;
        std::size_t sansRefus = 0;
        for (const auto& k : attendues) {
          const TypePlaceCandidate pc = TRechercheMeilleurePlace::DecoderCle(k[1], parametres.MasquePeriodes);
          const TMotSemaines w = SemainesDuGenre(e, semaines, pc.Periode);
          sansRefus += entieres.EstSansRefusSurSemaines(w, static_cast<std::uint32_t>(pc.Place)) ? 1 : 0;
        }
        const bool rangees = sansRefus >= 2 || attendues.size() - sansRefus >= 2;
        for (std::size_t k = 0; k < obtenues.size(); ++k) {
          SCOPED_TRACE(testing::Message() << "candidate " << k);
          EXPECT_EQ(obtenues[k][1], attendues[k][1]);
          if (rangees) {
            EXPECT_EQ(obtenues[k][0], attendues[k][0]);
          }
          // The weeks the course takes there, read from the values handed back.
          const TypePlaceCandidate pc = TRechercheMeilleurePlace::DecoderCle(obtenues[k][1], parametres.MasquePeriodes);
          const auto place = static_cast<std::uint32_t>(pc.Place);
          const TMotSemaines w = SemainesDuGenre(e, semaines, pc.Periode);
          EXPECT_EQ(valeurs.MeilleurDomaineLibre(place, w, pc.Periode != PS_SemaineAB, frequences, false),
                    entieres.MeilleurDomaineLibre(place, w, pc.Periode != PS_SemaineAB, frequences, false));
        }
        ++(obtenues.empty() ? vides : rangees ? rangs : sansRang);
      }
  });
  EXPECT_GT(vides, 10u);
  EXPECT_GT(sansRang, 10u);
  EXPECT_GT(rangs, 10u);
}

// Each course of a school placed by the driver (a placed one taken off first), its refusals read
// for the places of one day listed (or of the whole grid), its own place and kind left out or
// not: the walk that stops once none of the places listed is free answers as the whole walk
// whether one of them is; where one is, it went to its end and every place holds the whole
// walk's refusals; and some walks with none free stopped before their end (fewer refusals,
// each of them one the whole walk makes). A stop between a resource's rules or between the
// parts of a class leaves nothing behind: the whole walk after it answers as the one before.
TEST(CandidatsSansBudget, LaMarcheArreteeSansPlaceLibreRepondCommeLaMarcheEntiere) {
  TEcoleAuCalcul e(EcoleQuinzainesEtPeres());
  ASSERT_NE(e.moteur, nullptr) << e.erreur;
  TPiloteCalcul(e.contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  const TDimensionsGrille& grille = e.moteur->Parametres().Dimensions;
  ASSERT_GT(grille.PlacesParJour, 0u);
  using TPlacesListees = TJeuDeContraintesCours::TPlacesListees;
  const auto uneLibre = [&](const TPlacesListees& l, const TValeursPlaces& v) {
    for (std::uint8_t k = 0; k < 3; ++k)
      for (std::uint32_t p = l.Premiere; l.Semaines[k] != 0 && p <= l.Derniere; ++p)
        if (!(p == l.PlaceExclue && k == l.PeriodeExclue) &&
            (v.EstSansRefusSurSemaines(l.Semaines[k], p) || v.EstLibreSurSemaines(l.Semaines[k], p)))
          return true;
    return false;
  };
  std::size_t libres = 0, aucune = 0, arretees = 0;
  ParcourirEntreesDeProfondeur2(e, [&](std::uint32_t c, TRechercheMeilleurePlace& recherche, TypeCoursDepose& entree) {
    const TMotSemaines semaines = recherche.SemainesDuCoursDepose(c, entree.Semaines);
    const TypeDiagnostics tolerees = recherche.CausesToleresPour(2);
    for (const bool sienneExclue : {false, true})
      for (std::uint32_t jour = 0; jour <= grille.NombrePlaces / grille.PlacesParJour; ++jour) {
        SCOPED_TRACE(testing::Message() << "own place left out " << sienneExclue << ", range " << jour);
        TPlacesListees l;
        for (std::uint8_t k = 0; k < 3; ++k)
          if (((entree.Periode == PS_SemaineAB ? 4 : 3) >> k & 1) != 0)
            l.Semaines[k] = SemainesDuGenre(e, semaines, k);
        l.Premiere = jour == 0 ? 0 : (jour - 1) * grille.PlacesParJour;
        l.Derniere = jour == 0 ? grille.NombrePlaces - 1 : jour * grille.PlacesParJour - 1;
        if (sienneExclue) {
          l.PlaceExclue = static_cast<std::uint32_t>(entree.Place);
          l.PeriodeExclue = entree.Periode;
        }
        TValeursPlaces avant(e.moteur->Etat(), grille), arretes(e.moteur->Etat(), grille),
            entieres(e.moteur->Etat(), grille);
        e.moteur->JeuAnnuel().RemplirRefusPlaces(c, semaines, 0, tolerees, avant);
        e.moteur->JeuAnnuel().RemplirRefusPlaces(c, semaines, 0, tolerees, arretes, &l);
        e.moteur->JeuAnnuel().RemplirRefusPlaces(c, semaines, 0, tolerees, entieres);
        const bool libre = uneLibre(l, entieres);
        EXPECT_EQ(uneLibre(l, arretes), libre);
        bool memes = true, apresCommeAvant = true, partieDesRefus = true;
        for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
          memes = memes && arretes.SemainesInterdites(p) == entieres.SemainesInterdites(p) &&
                  arretes.SemainesRefusees(p) == entieres.SemainesRefusees(p);
          apresCommeAvant = apresCommeAvant && avant.SemainesInterdites(p) == entieres.SemainesInterdites(p) &&
                            avant.SemainesRefusees(p) == entieres.SemainesRefusees(p);
          partieDesRefus = partieDesRefus && (arretes.SemainesInterdites(p) & ~entieres.SemainesInterdites(p)) == 0 &&
                           (arretes.SemainesRefusees(p) & ~entieres.SemainesRefusees(p)) == 0;
        }
        if (libre) {
          EXPECT_TRUE(memes);
        }
        // A stopped walk leaves nothing behind for the next, and refuses only what the whole
        // walk refuses.
        EXPECT_TRUE(apresCommeAvant);
        EXPECT_TRUE(partieDesRefus);
        ++(libre ? libres : aucune);
        if (!libre && !memes) ++arretees;
      }
  });
  EXPECT_GT(libres, 10u);
  EXPECT_GT(aucune, 10u);
  EXPECT_GT(arretees, 10u);
}

// Every place with displacements of every course of a placed school (a placed one taken off),
// softenable causes let in, its blocking courses taken off as the search takes them off: the
// course's values at the place with the resources known to refuse nothing there left out
// refuse there what the walk of every resource refuses, and resources were left out at many
// places. (Resources left out at places also refused for another cause than the occupation
// and with collective courses in the way refuse there otherwise.)
TEST(ValeursALaPlace, LesRessourcesSansRefusLaisseesRefusentCommeLaMarcheEntiere) {
  essai::TDescriptionEcole d = EcoleQuinzainesEtPeres();
  // Teachers at their day's maximum: places refused by a resource that holds no course in the
  // way there.
  d.MaxHeuresParJourProfesseur = 3;
  TEcoleAuCalcul e(d);
  ASSERT_NE(e.moteur, nullptr) << e.erreur;
  TPiloteCalcul(e.contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  const TDimensionsGrille& grille = e.moteur->Parametres().Dimensions;
  std::size_t places = 0, avecSautees = 0, sautees = 0, libres = 0;
  ParcourirEntreesDeProfondeur2(e, [&](std::uint32_t c, TRechercheMeilleurePlace& recherche, TypeCoursDepose& entree) {
    const TMotSemaines semaines = recherche.SemainesDuCoursDepose(c, entree.Semaines);
    const TypeDiagnostics tolerees = recherche.CausesToleresPour(2);
    TValeursPlaces valeurs(e.moteur->Etat(), grille);
    e.moteur->JeuAnnuel().RemplirValeursPlaces(c, semaines, 0, false, tolerees, valeurs);
    TRechercheMeilleurePlace::TParametresCandidats parametres;
    parametres.MasquePeriodes = entree.Periode == PS_SemaineAB ? 4 : 3;
    parametres.PremierePlace = 0;
    parametres.DernierePlace = grille.NombrePlaces - 1;
    parametres.Tolerees = tolerees;
    parametres.DeplacementsSeuls = true;
    // The places refused for a softenable cause too.
    parametres.AssouplissementsPermis = true;
    TNiveauRecherche niveau;
    niveau.DansBranche = {c};
    recherche.ListerPlacesCandidates(valeurs, semaines, entree, niveau.DansBranche, parametres, niveau);
    // A course's first five places with displacements and its last ten (those with collective
    // courses in the way or softenable causes, listed last).
    const std::size_t nombre = niveau.AvecDeplacements.size();
    for (std::size_t i = 0; i < nombre; i = i + 1 == 5 && nombre > 15 ? nombre - 10 : i + 1) {
      const TypePlaceCandidate pc =
          TRechercheMeilleurePlace::DecoderCle(niveau.AvecDeplacements[i].Cle, parametres.MasquePeriodes);
      const auto place = static_cast<std::uint32_t>(pc.Place);
      const TMotSemaines w = SemainesDuGenre(e, semaines, pc.Periode);
      SCOPED_TRACE(testing::Message() << "place " << place << ", kind " << int{pc.Periode});
      std::vector<std::uint32_t> genants;
      for (const TGenantsPlaces::TGenant& g : valeurs.Genants().DeLaPlace(place))
        if ((g.Semaines & w) != 0) InclureCours(genants, g.Cours);
      TNetTransaction* essai = e.base->DebuterEssai(false);
      ASSERT_NE(essai, nullptr);
      TypeListeCoursDeposes deposes;
      if (recherche.DeposerCoursGenants(genants, 3, w, deposes)) {
        const std::span<const TGenreNumeroMoteur> laissees =
            recherche.RessourcesSansRefusIci(valeurs, c, w, place, deposes);
        const std::vector<TGenreNumeroMoteur> copie(laissees.begin(), laissees.end());
        TValeursPlaces entieres(e.moteur->Etat(), grille), partielles(e.moteur->Etat(), grille);
        e.moteur->JeuAnnuel().RemplirValeursPlacesALaPlace(c, w, place, entieres, tolerees, false);
        e.moteur->JeuAnnuel().RemplirValeursPlacesALaPlace(c, w, place, partielles, tolerees, false, copie);
        EXPECT_EQ(partielles.SemainesInterdites(place) & w, entieres.SemainesInterdites(place) & w);
        ++places;
        if (!copie.empty()) ++avecSautees;
        sautees += copie.size();
        if (entieres.EstLibreSurSemaines(w, place)) ++libres;
      }
      essai->Annuler();
    }
  });
  EXPECT_GT(places, 20u);
  EXPECT_GT(avecSautees, 10u);
  EXPECT_GT(libres, 10u);
  EXPECT_GT(sautees, avecSautees);
}

// The free places of an entry of budget 0 over one day, listed from its whole evaluation.
std::vector<std::int32_t> LibresDuJour(TEcoleAuCalcul& e, TRechercheMeilleurePlace& recherche,
                                       const TypeCoursDepose& entree, TMotSemaines semaines, std::uint32_t jour) {
  const TDimensionsGrille& grille = e.moteur->Parametres().Dimensions;
  TRechercheMeilleurePlace::TParametresCandidats parametres;
  parametres.MasquePeriodes = 3;
  parametres.PremierePlace = jour * grille.PlacesParJour;
  parametres.DernierePlace = (jour + 1) * grille.PlacesParJour - 1;
  parametres.LibresSeules = true;
  TValeursPlaces entieres(e.moteur->Etat(), grille);
  e.moteur->JeuAnnuel().RemplirValeursPlaces(entree.Cours, semaines, 0, false, {}, entieres);
  TNiveauRecherche niveau;
  recherche.ListerPlacesCandidates(entieres, semaines, entree, {}, parametres, niveau);
  std::vector<std::int32_t> cles;
  for (const TCandidatRecherche& k : niveau.Libres) cles.push_back(k.Cle);
  return cles;
}

// The same through the search's listing, the values it hands back giving each place the weeks
// that the whole evaluation gives it (read before anything else is evaluated).
std::vector<std::int32_t> LibresDuJourCherches(TEcoleAuCalcul& e, TRechercheMeilleurePlace& recherche,
                                               const TypeCoursDepose& entree, TMotSemaines semaines,
                                               std::uint32_t jour) {
  const TDimensionsGrille& grille = e.moteur->Parametres().Dimensions;
  const auto& frequences = e.moteur->Parametres().Frequences;
  TRechercheMeilleurePlace::TParametresCandidats parametres;
  parametres.MasquePeriodes = 3;
  parametres.PremierePlace = jour * grille.PlacesParJour;
  parametres.DernierePlace = (jour + 1) * grille.PlacesParJour - 1;
  parametres.LibresSeules = true;
  TNiveauRecherche niveau;
  const TValeursPlaces& valeurs = recherche.ValeursEtCandidats(entree, semaines, parametres, niveau);
  std::vector<std::int32_t> cles;
  std::vector<TMotSemaines> poses;
  for (const TCandidatRecherche& k : niveau.Libres) {
    cles.push_back(k.Cle);
    const TypePlaceCandidate pc = TRechercheMeilleurePlace::DecoderCle(k.Cle, parametres.MasquePeriodes);
    poses.push_back(valeurs.MeilleurDomaineLibre(static_cast<std::uint32_t>(pc.Place),
                                                 semaines & frequences[pc.Periode == PS_SemaineA ? 1 : 2], true,
                                                 frequences, false));
  }
  TValeursPlaces entieres(e.moteur->Etat(), grille);
  e.moteur->JeuAnnuel().RemplirValeursPlaces(entree.Cours, semaines, 0, false, {}, entieres);
  for (std::size_t i = 0; i < cles.size(); ++i) {
    const TypePlaceCandidate pc = TRechercheMeilleurePlace::DecoderCle(cles[i], parametres.MasquePeriodes);
    EXPECT_EQ(poses[i], entieres.MeilleurDomaineLibre(static_cast<std::uint32_t>(pc.Place),
                                                      semaines & frequences[pc.Periode == PS_SemaineA ? 1 : 2], true,
                                                      frequences, false))
        << "place " << pc.Place;
  }
  return cles;
}

// Two placed courses taken off as the blocking courses of a place, sorted as the search sorts
// them (the second one counted last), then the second one listed as an entry of budget 0 over
// a day where it has no free place: the sort's refusals are taken and list nothing, as its whole
// evaluation does. A course in its way that day taken off between the sort and the listing, or
// another course evaluated between them, and the listing reads the refusals again: the free
// place that course leaves is listed.
TEST(CandidatsSansBudget, LesRefusDuTriServentALaListeSuivanteTantQueRienNAChange) {
  essai::TDescriptionEcole d = PetiteEcole();
  d.PourcentQuinzaines = 0;
  d.PourcentPeres = 0;
  TEcoleAuCalcul e(d);
  ASSERT_NE(e.moteur, nullptr) << e.erreur;
  TPiloteCalcul(e.contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(e.contexte, 0);
  ASSERT_NE(facade, nullptr);
  TEvaluationCours& evaluateur = EvaluationCours(e.contexte, 0);
  const TDimensionsGrille& grille = e.moteur->Parametres().Dimensions;
  const std::uint32_t jours = grille.NombrePlaces / grille.PlacesParJour;
  std::vector<std::uint32_t> places;
  ParcourirCoursIndex0(e.base, [&](std::uint32_t c, const TypeCours& lu) {
    if (lu.Parente == PC_CoursSimple && lu.Etat == EC_Pose) places.push_back(c);
  });
  ASSERT_GE(places.size(), 3u);
  std::size_t cas = 0;
  for (std::size_t i = 1; i < places.size() && cas < 3; ++i) {
    const std::uint32_t a = places[i - 1], g = places[i];
    SCOPED_TRACE(testing::Message() << "courses " << a << " and " << g);
    TNetTransaction* essai = e.base->DebuterEssai(false);
    ASSERT_NE(essai, nullptr);
    TRechercheMeilleurePlace recherche(e.contexte, 0, nullptr, MotAnnee, 9);
    ASSERT_TRUE(recherche.CausesToleresPour(2).EstVide());
    TypeListeCoursDeposes deposes;
    const std::uint32_t deux[] = {a, g};
    const TMotSemaines annee = MotAnnee & ContexteMoteur(e.contexte, 0).ParametresEvaluation.SemainesReference;
    if (recherche.DeposerCoursGenants(deux, 2, annee, deposes)) {
      TypeCoursDepose entree = deposes.back();
      entree.Budget = 0;
      entree.Periode = PS_SemaineQ;
      const TMotSemaines semaines = recherche.SemainesDuCoursDepose(g, entree.Semaines);
      // A day without a free place for g, and a placed course in its way that day whose taking
      // off leaves one.
      std::uint32_t jour = jours, genant = 0;
      TValeursPlaces entieres(e.moteur->Etat(), grille);
      e.moteur->JeuAnnuel().RemplirValeursPlaces(g, semaines, 0, false, {}, entieres);
      for (std::uint32_t j = 0; j < jours && genant == 0; ++j) {
        if (!LibresDuJour(e, recherche, entree, semaines, j).empty()) continue;
        for (std::uint32_t p = j * grille.PlacesParJour; p < (j + 1) * grille.PlacesParJour && genant == 0; ++p)
          for (const TGenantsPlaces::TGenant& x : entieres.Genants().DeLaPlace(p)) {
            TNetTransaction* tentative = e.base->DebuterEssai(false);
            ASSERT_NE(tentative, nullptr);
            (void)DeposerUnCours(*facade, x.Cours, TypeDomaineHebdomadaire::AnneeEntiere(), 1);
            const bool libere = !LibresDuJour(e, recherche, entree, semaines, j).empty();
            tentative->Annuler();
            if (libere) {
              jour = j;
              genant = x.Cours;
              break;
            }
          }
      }
      if (genant != 0) {
        SCOPED_TRACE(testing::Message() << "day " << jour << ", course in the way " << genant);
        ++cas;
        const auto trier = [&] {
          TypeListeCoursDeposes reste2, deplaces2;
          recherche.TrierCoursDeposes({}, deposes, annee, false, true, reste2, deplaces2);
        };
        // Nothing between: the sort's refusals taken.
        trier();
        const std::uint64_t repris = recherche.RefusRepris;
        EXPECT_TRUE(LibresDuJourCherches(e, recherche, entree, semaines, jour).empty());
        EXPECT_EQ(recherche.RefusRepris, repris + 1);
        // Taken once only: the next listing reads them again.
        EXPECT_TRUE(LibresDuJourCherches(e, recherche, entree, semaines, jour).empty());
        EXPECT_EQ(recherche.RefusRepris, repris + 1);
        // The course in the way taken off between them.
        TNetTransaction* tentative = e.base->DebuterEssai(false);
        ASSERT_NE(tentative, nullptr);
        (void)DeposerUnCours(*facade, genant, TypeDomaineHebdomadaire::AnneeEntiere(), 1);
        const std::vector<std::int32_t> attendues = LibresDuJour(e, recherche, entree, semaines, jour);
        ASSERT_FALSE(attendues.empty());
        tentative->Annuler();
        trier();
        tentative = e.base->DebuterEssai(false);
        ASSERT_NE(tentative, nullptr);
        (void)DeposerUnCours(*facade, genant, TypeDomaineHebdomadaire::AnneeEntiere(), 1);
        EXPECT_EQ(LibresDuJourCherches(e, recherche, entree, semaines, jour), attendues);
        EXPECT_EQ(recherche.RefusRepris, repris + 1);
        // With that course off, the sort made again and another course evaluated between.
        trier();
        TypeEvaluationCours r;
        evaluateur.EvaluerPlacesCours(a, EvaluationNombrePlaces, 0, {}, annee, false, r);
        EXPECT_EQ(LibresDuJourCherches(e, recherche, entree, semaines, jour), attendues);
        EXPECT_EQ(recherche.RefusRepris, repris + 1);
        // And nothing between: taken.
        trier();
        EXPECT_EQ(LibresDuJourCherches(e, recherche, entree, semaines, jour), attendues);
        EXPECT_EQ(recherche.RefusRepris, repris + 2);
        tentative->Annuler();
      }
    }
    essai->Annuler();
  }
  EXPECT_GT(cas, 0u);
}

}  // namespace
}  // namespace brevanor
