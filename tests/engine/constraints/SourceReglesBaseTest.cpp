// The course rules over a real base: the school built through the orders, its engine installed
// with the rules' sources over the base's records (availabilities, public holidays, half-board
// settings), the automatic placement and the searches reading them, and the sources taken
// back and made again with the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/SourceReglesBase.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Contraintes.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

void reglesBaseEcrire(std::array<std::uint8_t, 5900>& bloc, std::size_t octet, std::int32_t valeur) {
  std::memcpy(bloc.data() + octet, &valeur, sizeof valeur);
}

class ReglesSurBase : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "regles.ZOK");
    ASSERT_NO_FATAL_FAILURE(Installer());
    grille = GrilleDeBase(base);
    pj = grille.PasParJour;
    // The grid's days that have an open day of the school week.
    joursOuverts = std::min(grille.NombreJours, NombreJoursOuvres(grille, 7));
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }
  void Installer() {
    std::string erreur;
    evaluation = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(evaluation, nullptr) << erreur;
  }
  // A small school of one-step courses, each with a teacher, a class or a part or a group (of
  // two classes), and a room, no fortnight, no father, no room group, no unavailability.
  void Ecole(std::uint32_t cours, std::uint32_t groupes = 1) {
    essai::TDescriptionEcole d;
    d.NombreCours = cours;
    d.Professeurs = 6;
    d.Classes = 4;
    d.Groupes = groupes;
    d.Salles = 6;
    d.GroupesDeSalles = 0;
    d.DureeMax = 1;
    d.PourcentQuinzaines = 0;
    d.PourcentPeres = 0;
    d.MaxHeuresParJourProfesseur = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }
  // The resource of that kind of the course (0: none).
  std::uint32_t Ressource(std::uint32_t cours, std::uint8_t genre) {
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      TypeRelationCoursRessource rel;
      if (TRelationCoursRessource::Lire(base, r, rel) && rel.GenreRessource == genre) return rel.Ressource;
    }
    return 0;
  }
  // A hard unavailability of the whole year over the places, made by its order.
  void Indisponible(std::uint8_t proprietaire, std::uint32_t numero, std::uint32_t premiere, std::uint32_t derniere) {
    ASSERT_NE(essai::CreerIndisponibiliteDure(base, proprietaire, numero, premiere, derniere, ecole), 0u)
        << ecole.Erreur;
  }
  // The days of the placed courses of the resource.
  std::vector<std::uint32_t> JoursPlaces(std::uint8_t genre, std::uint32_t ressource) {
    std::vector<std::uint32_t> jours;
    for (std::uint32_t c : ecole.Cours) {
      TypeCours a;
      if (Ressource(c, genre) == ressource && TCours::Lire(base, c, a) && a.Etat >= EC_Impose && a.Etat <= EC_Pose)
        jours.push_back(a.Place / pj);
    }
    return jours;
  }
  void Placer() {
    ExtraireTousLesCours(contexte, 0);
    TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TContexteEvaluation* evaluation = nullptr;
  TGrilleSemaine grille;
  std::uint32_t pj = 0, joursOuverts = 0;
  essai::TEcoleConstruite ecole;
};

}  // namespace

// A teacher unavailable on every open day but the last and a room unavailable on every day but
// the first: the automatic placement over the base puts their courses on those days only.
// Without the rules' source the same run puts some of them on their unavailable days.
TEST_F(ReglesSurBase, LesIndisponibilitesDuresDUnProfesseurEtDUneSalleSontRespectees) {
  ASSERT_NO_FATAL_FAILURE(Ecole(24));
  ASSERT_GE(joursOuverts, 2u);
  const std::uint32_t professeur = Ressource(ecole.Cours.front(), GenreProfesseur);
  std::uint32_t salle = 0;
  for (std::uint32_t c : ecole.Cours)
    if (Ressource(c, GenreProfesseur) != professeur && salle == 0) salle = Ressource(c, GenreSalle);
  ASSERT_NE(salle, 0u);
  const std::uint32_t dernierJour = joursOuverts - 1;
  ASSERT_NO_FATAL_FAILURE(Indisponible(GA_Professeur, professeur, 0, dernierJour * pj - 1));
  ASSERT_NO_FATAL_FAILURE(Indisponible(GA_Salle, salle, pj, joursOuverts * pj - 1));
  const auto horsJour = [](const std::vector<std::uint32_t>& jours, std::uint32_t jour) {
    return std::count_if(jours.begin(), jours.end(), [jour](std::uint32_t j) { return j != jour; });
  };

  ISourceRegles* propre = evaluation->Services().Regles;
  ASSERT_NE(dynamic_cast<TSourceReglesBase*>(propre), nullptr);
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    evaluation->Services().Regles = nullptr;
    Placer();
    evaluation->Services().Regles = propre;
    EXPECT_GT(horsJour(JoursPlaces(GenreProfesseur, professeur), dernierJour) +
                  horsJour(JoursPlaces(GenreSalle, salle), 0),
              0)
        << "without the source the records are not read";
    transaction.Annuler();
  }

  Placer();
  const std::vector<std::uint32_t> professeurJours = JoursPlaces(GenreProfesseur, professeur);
  const std::vector<std::uint32_t> salleJours = JoursPlaces(GenreSalle, salle);
  EXPECT_FALSE(professeurJours.empty());
  EXPECT_FALSE(salleJours.empty());
  EXPECT_EQ(horsJour(professeurJours, dernierJour), 0);
  EXPECT_EQ(horsJour(salleJours, 0), 0);
}

// A holiday record of one day refuses that day of its week in the week-by-week set (not the
// same day of the next week), read from the base's holiday table; one made later is read at
// the next evaluation.
TEST_F(ReglesSurBase, UnJourFerieRefuseSonJourDansLeJeuParSemaine) {
  ASSERT_NO_FATAL_FAILURE(Ecole(4));
  ASSERT_GE(joursOuverts, 2u);
  const auto date = [&](std::int32_t semaine, std::uint32_t jour) {
    return grille.DebutAnnee + 7.0 * (semaine - 1) + JourOuvreNumero(grille, jour);
  };
  TResultatParCode* resultat = nullptr;
  ASSERT_TRUE(CreerJourFerie(base, date(3, 1), date(3, 1), &resultat)) << (resultat ? resultat->Message() : "");
  ISourceRegles& regles = *evaluation->Services().Regles;
  ASSERT_EQ(regles.JoursFeries().size(), 1u);
  const TPlageSemainesMoteur f = regles.JoursFeries().front();
  EXPECT_EQ(std::tuple(f.PremiereSemaine, f.PremierePlace, f.DerniereSemaine, f.DernierePlace),
            std::tuple(3, pj, 3, 2 * pj - 1));

  const std::uint32_t cours = ecole.Cours.front();
  TValeursPlaces& valeurs = evaluation->ValeursPlacesParSemaine();
  // A normal course: the replacement causes are not asked.
  const TypeDiagnostics ignores = TypeDiagnostics::Intervalle(DiagRemplacementHorsTrou, DiagRemplacementHorsPriorite2);
  evaluation->JeuParSemaine().RemplirValeursPlaces(cours, MotSemaine(3) | MotSemaine(4), 1, true, ignores, valeurs);
  EXPECT_TRUE(valeurs.Causes(3, pj).Contient(DiagJourFerie));
  EXPECT_TRUE(valeurs.Causes(3, 2 * pj - 1).Contient(DiagJourFerie));
  EXPECT_FALSE(valeurs.Causes(3, 0).Contient(DiagJourFerie));
  EXPECT_FALSE(valeurs.Causes(4, pj).Contient(DiagJourFerie));
  EXPECT_TRUE(valeurs.EstLibre(4, pj));

  ASSERT_TRUE(CreerJourFerie(base, date(5, 0), date(5, 0), &resultat)) << (resultat ? resultat->Message() : "");
  EXPECT_EQ(regles.JoursFeries().size(), 2u);
  evaluation->JeuParSemaine().RemplirValeursPlaces(cours, MotSemaine(5), 1, true, ignores, valeurs);
  EXPECT_TRUE(valeurs.Causes(5, 0).Contient(DiagJourFerie));
}

// A teacher's absence is read from the base's absences as its first and last open places, in
// time order, again after a change; while the engine evaluates the base, the week-by-week
// layer's collision analyser is the engine's, and none once the engine is gone.
TEST_F(ReglesSurBase, LesAbsencesDUneRessourceSontLuesDansLaBase) {
  ASSERT_NO_FATAL_FAILURE(Ecole(4));
  ASSERT_GE(joursOuverts, 2u);
  TResultatParCode* resultat = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &resultat));
  const std::uint32_t motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  const std::uint32_t prof = ecole.Professeurs.front();
  const TPlacesAnnuelles places(base);
  ISourceRegles& regles = *evaluation->Services().Regles;
  EXPECT_TRUE(regles.Absences(0, prof).empty());
  // Week 5 day 0 from its second step, then the whole of day 1 of week 3.
  ASSERT_TRUE(CreerAbsence(base, 0, prof, motif, places.PlaceAnnuelle(1, 5), places.PlaceAnnuelle(pj - 1, 5), false,
                           &resultat));
  ASSERT_TRUE(CreerAbsence(base, 0, prof, motif, places.PlaceAnnuelle(pj, 3), places.PlaceAnnuelle(2 * pj - 1, 3),
                           false, &resultat));
  std::vector<std::tuple<std::int32_t, std::uint32_t, std::int32_t, std::uint32_t>> lues;
  for (const TPlageSemainesMoteur& a : regles.Absences(0, prof))
    lues.emplace_back(a.PremiereSemaine, a.PremierePlace, a.DerniereSemaine, a.DernierePlace);
  EXPECT_EQ(lues, (std::vector<std::tuple<std::int32_t, std::uint32_t, std::int32_t, std::uint32_t>>{
                      {3, pj, 3, 2 * pj - 1}, {5, 1, 5, pj - 1}}));
  EXPECT_TRUE(regles.Absences(0, ecole.Professeurs.back()).empty());
  EXPECT_TRUE(regles.Absences(2, prof).empty());
  ASSERT_TRUE(SupprimerToutesLesAbsences(base, &resultat));
  EXPECT_TRUE(regles.Absences(0, prof).empty());

  IAbsencesParSemaine* absences = TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences;
  ASSERT_NE(absences, nullptr);
  EXPECT_NE(absences->CreerAnalyseur(29), nullptr);
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(absences->CreerAnalyseur(29), nullptr);
}

// The (week, place) pairs of a stretch of dates on a grid of five open days out of seven, ten
// steps a day, the year starting on day 1000 (its first open day).
TEST(PlageSemainesDeDates, LesPremiereEtDernierePlacesDesJoursOuverts) {
  TGrilleSemaine g;
  g.NombreJours = 5;
  g.PasParJour = 10;
  g.DebutAnnee = 1000;
  struct Cas {
    double Debut, Fin;
    bool Trouve;
    TPlageSemainesMoteur Plage;
  };
  const Cas cas[] = {
      {1000, 1000, true, {1, 0, 1, 9}},        // the first day
      {1004, 1004, true, {1, 40, 1, 49}},      // the fifth, the grid's last
      {1005, 1006, false, {}},                 // a weekend alone
      {1005, 1008, true, {2, 0, 2, 19}},       // from a Saturday to the next Tuesday
      {995, 1001, true, {1, 0, 1, 19}},        // begun before the year
      {1000 + 51 * 7 + 3, 1000 + 60 * 7, true, {52, 30, 52, 49}},  // ending after week 52
      {1000 + 52 * 7, 1000 + 53 * 7, false, {}},                    // after the year
      {1003, 1001, false, {}},                 // the end before the start
  };
  for (const Cas& c : cas) {
    TPlageSemainesMoteur p;
    const bool trouve = PlageSemainesDeDates(g, c.Debut, c.Fin, p);
    EXPECT_EQ(trouve, c.Trouve) << c.Debut << ".." << c.Fin;
    if (!trouve || !c.Trouve) continue;
    EXPECT_EQ(std::tuple(p.PremiereSemaine, p.PremierePlace, p.DerniereSemaine, p.DernierePlace),
              std::tuple(c.Plage.PremiereSemaine, c.Plage.PremierePlace, c.Plage.DerniereSemaine, c.Plage.DernierePlace))
        << c.Debut << ".." << c.Fin;
  }
}

// The base's half-board settings: two lunch services of one class at most, the first one
// already full on every day by the stored attendance, with the maxima kept. A class course at
// the second service's step would take the class's last service: it is refused for the maxima
// (cause 41), and the search's half-board step names the course placed at that step in the
// course's room. Without the rules' source, or with the first service no more full, nothing is.
TEST_F(ReglesSurBase, LesMaximaDeDemiPensionDonnentLesComplicesDuService) {
  for (std::size_t j = 0; j < 7; ++j) base->Infos().JoursDemiPension[j] = 1;
  // No group: no class is linked to another.
  ASSERT_NO_FATAL_FAILURE(Ecole(12, 0));
  {
    // Every class eats at half-board on Monday to Friday.
    auto classes = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t c : ecole.Classes) (void)classes->Ajouter(c);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierJoursConcernesDemiPensionTableauClasses(TAccesClasses::Table(base), *classes, 0x1F, &r));
  }
  ASSERT_GE(pj, 4u);
  const std::uint32_t em = pj / 2 - 1;
  std::uint32_t a = 0;
  for (std::uint32_t c : ecole.Cours)
    if (a == 0 && Ressource(c, GenreClasse) != 0) a = c;
  ASSERT_NE(a, 0u);
  const std::uint32_t classe = Ressource(a, GenreClasse), salle = Ressource(a, GenreSalle);
  std::uint32_t b = 0;
  for (std::uint32_t c : ecole.Cours)
    if (b == 0 && c != a && Ressource(c, GenreClasse) != 0 && Ressource(c, GenreClasse) != classe &&
        Ressource(c, GenreProfesseur) != Ressource(a, GenreProfesseur))
      b = c;
  ASSERT_NE(b, 0u);
  TEmploiDuTemps& facade = *TEmploiDuTemps::Instance(contexte, 0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(facade, std::vector{b}, GenreSalle, {}, {salle}, annee)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(facade, b, em + 1, PS_SemaineAB, annee, 0, 0)));

  std::array<std::uint8_t, 5900>& bloc = base->Infos().DemiPension;
  bloc[0] = 1;  // half-board managed
  bloc[1] = 1;  // the services' maxima kept
  reglesBaseEcrire(bloc, 4, static_cast<std::int32_t>(em));
  reglesBaseEcrire(bloc, 8, static_cast<std::int32_t>(em + 3));
  for (std::uint32_t s = 0; s < 2; ++s) {
    const std::size_t o = 12 + 1472 * s;
    reglesBaseEcrire(bloc, o, static_cast<std::int32_t>(em + s));
    reglesBaseEcrire(bloc, o + 4, static_cast<std::int32_t>(em + s + 1));
    reglesBaseEcrire(bloc, o + 8, 1);
    for (std::size_t k = 0; k < 364; ++k) reglesBaseEcrire(bloc, o + 12 + 4 * k, s == 0 ? 1 : 0);
    bloc[o + 1468] = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Installer());
  const TParametresGrilleMoteur& p = evaluation->Parametres();
  ASSERT_TRUE(p.AvecDemiPension);
  EXPECT_TRUE(p.Regles.ComptageMaximaServices);
  EXPECT_EQ(std::tuple(p.ServicesDemiPension[1].Utilise, p.ServicesDemiPension[1].Debut, p.ServicesDemiPension[1].Fin,
                       p.ServicesDemiPension[1].MaxClasses, p.ServicesDemiPension[2].Utilise),
            std::tuple(true, em + 1, em + 2, 1u, false));
  EXPECT_EQ(evaluation->Services().Regles->JoursDemiPension(GenreMoteurClasse, classe), 0x1F);
  ExtraireTousLesCours(contexte, 0);

  const TypeDiagnostics causes = TypeDiagnostics::De({DiagDemiPensionMaximaDepasses});
  TComplicesParCause resultat;
  {
    TRechercheMeilleurePlace recherche(contexte, 0, nullptr, MotAnnee, 8);
    EXPECT_TRUE(recherche.ComplicesParCause(a, MotAnnee, causes, resultat, PS_SemaineAB, em + 1));
    EXPECT_EQ(resultat[DiagDemiPensionMaximaDepasses], std::vector<std::uint32_t>{b});
  }
  ISourceRegles* propre = evaluation->Services().Regles;
  evaluation->Services().Regles = nullptr;
  {
    TRechercheMeilleurePlace recherche(contexte, 0, nullptr, MotAnnee, 8);
    EXPECT_FALSE(recherche.ComplicesParCause(a, MotAnnee, causes, resultat, PS_SemaineAB, em + 1));
    EXPECT_TRUE(resultat[DiagDemiPensionMaximaDepasses].empty());
  }
  evaluation->Services().Regles = propre;
  for (std::size_t k = 0; k < 364; ++k) reglesBaseEcrire(bloc, 12 + 12 + 4 * k, 0);
  {
    TRechercheMeilleurePlace recherche(contexte, 0, nullptr, MotAnnee, 8);
    EXPECT_FALSE(recherche.ComplicesParCause(a, MotAnnee, causes, resultat, PS_SemaineAB, em + 1));
  }
}

// The fortnights a course takes by its week choice (bit 1 week A, bit 2 week B, none: either),
// its inter-class flag; the courses sharing its identifier, the course itself for none.
TEST_F(ReglesSurBase, LeChoixDeSemaineEtLIdentifiantDuCours) {
  ASSERT_NO_FATAL_FAILURE(Ecole(3));
  // The engine reads the school's fortnights.
  ASSERT_NO_FATAL_FAILURE(Installer());
  ASSERT_NE(evaluation->Parametres().Frequences[1], evaluation->Parametres().Frequences[2]);
  const std::uint32_t cours = ecole.Cours[0];
  const auto ecrire = [&](auto&& changer) {
    TypeCours a;
    ASSERT_TRUE(TCours::Lire(base, cours, a));
    changer(a);
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &a));
  };
  ISourceRegles& regles = *evaluation->Services().Regles;
  struct Cas {
    std::uint8_t Choix;
    bool Q1, Q2;
  };
  for (const Cas c : {Cas{0, true, true}, Cas{1, true, false}, Cas{2, false, true}, Cas{3, true, true}}) {
    ASSERT_NO_FATAL_FAILURE(ecrire([&](TypeCours& a) {
      a.ChoixSemaine = c.Choix;
      a.AvecInterClasse = c.Choix & 1;
    }));
    const TCoursRegles lu = regles.LireCoursRegles(cours);
    EXPECT_EQ(std::tuple(lu.AccepteQ1, lu.AccepteQ2, lu.InterClasse), std::tuple(c.Q1, c.Q2, (c.Choix & 1) != 0))
        << int{c.Choix};
  }

  ASSERT_NO_FATAL_FAILURE(ecrire([](TypeCours& a) { a.IdentifiantCours = 0; }));
  EXPECT_EQ(std::vector(regles.CoursDeMemeIdentifiant(cours).begin(), regles.CoursDeMemeIdentifiant(cours).end()),
            std::vector<std::uint32_t>{cours});
  TypeCours autre;
  ASSERT_TRUE(TCours::Lire(base, ecole.Cours[2], autre));
  ASSERT_NE(autre.IdentifiantCours, 0u);
  ASSERT_NO_FATAL_FAILURE(ecrire([&](TypeCours& a) { a.IdentifiantCours = autre.IdentifiantCours; }));
  const auto memes = regles.CoursDeMemeIdentifiant(cours);
  EXPECT_EQ(std::vector(memes.begin(), memes.end()), (std::vector<std::uint32_t>{cours, ecole.Cours[2]}));
}

// The periods of a class's calendar as their weeks, in the calendar's order; periods added to
// the calendar are read at the next call, and another class keeps its own.
TEST_F(ReglesSurBase, LesPeriodesDuCalendrierDUneClasse) {
  ASSERT_NO_FATAL_FAILURE(Ecole(4));
  ASSERT_NO_FATAL_FAILURE(Installer());
  ASSERT_GE(ecole.Classes.size(), 2u);
  const std::uint32_t classe = ecole.Classes[0], autre = ecole.Classes[1];
  ISourceRegles& regles = *evaluation->Services().Regles;
  const auto lire = [&](std::uint32_t c) {
    const std::span<const TMotSemaines> p = regles.PeriodesCalendrierClasse(c);
    return std::vector<TMotSemaines>(p.begin(), p.end());
  };
  // The school's classes have no calendar: no period.
  const std::vector<TMotSemaines> avant = lire(autre);
  EXPECT_TRUE(avant.empty());
  EXPECT_EQ(lire(classe), avant);
  // A calendar of its own for the class, with two periods.
  TypeClasse k;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, k));
  TypeCalendrier c;
  EcrireTexteCourt(&c.Libelle, sizeof c.Libelle.Caracteres, "Propre");
  c.ModeleCalendrier = MC_Personnalise;
  c.Rang = 90;
  std::uint32_t propre = 0;
  TErreur* e = TCalendrier::Table(base)->Creer(&c, propre);
  ASSERT_EQ(e, nullptr);
  ASSERT_NE(propre, 0u);
  k.Calendrier = propre;
  ASSERT_TRUE(TypeQo::Modifier(TableDuGenre(base, "CLASSE")->Curseur(), classe, &k));
  ASSERT_EQ(TCalendrier::DeRessource(base, GenreMoteurClasse, classe), propre);
  for (const auto& [libelle, premiere, derniere] : {std::tuple("Automne", 1, 15), std::tuple("Hiver", 16, 30)}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPeriode(base, libelle, TypeDomaineHebdomadaire::Intervalle(premiere, derniere), &r, 0, nullptr,
                             propre))
        << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
  }
  const auto semaines = [](std::int32_t a, std::int32_t b) {
    TMotSemaines m = 0;
    for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
    return m;
  };
  EXPECT_EQ(lire(classe), (std::vector<TMotSemaines>{semaines(1, 15), semaines(16, 30)}));
  EXPECT_EQ(PeriodeContenant(regles.PeriodesCalendrierClasse(classe), 16), semaines(16, 30));
  EXPECT_EQ(PeriodeContenant(regles.PeriodesCalendrierClasse(classe), 31), 0u);
  EXPECT_EQ(lire(autre), avant);
  // A number without a class, kept beyond reach of the lists held at their numbers, has none.
  EXPECT_TRUE(lire(TListesParNumeroDe<TMotSemaines>::Portee).empty());
  EXPECT_EQ(lire(classe).size(), 2u);
}

// The travel time of an ordered pair of sites in whole steps of the grid; a pair without
// record has none; a changed time is read again.
TEST_F(ReglesSurBase, LesDureesDeTrajetEnPasDeLaGrille) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSite(base, "Annexe", 0, &r));
  ASSERT_TRUE(CreerSite(base, "Gymnase", 0, &r));
  const std::uint32_t a = TSite::NumeroDeNom(base, "Annexe"), b = TSite::NumeroDeNom(base, "Gymnase");
  const double pas = grille.LongueurPas;
  ASSERT_TRUE(CreerTrajetSite(base, a, b, 3.5 * pas, &r));
  const std::uint32_t ab = NumeroCourantTable(TableTrajetsSites(base));
  ASSERT_TRUE(CreerTrajetSite(base, b, a, 0, &r));
  ITrajetsSites& trajets = *evaluation->Services().Trajets;
  std::uint32_t n = 99;
  EXPECT_TRUE(trajets.DureeTrajet(a, b, n));
  EXPECT_EQ(n, 3u) << "whole steps";
  EXPECT_TRUE(trajets.DureeTrajet(b, a, n));
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(trajets.DureeTrajet(a, 999, n));
  ASSERT_TRUE(ModifierDureeTrajet(base, ab, 2 * pas, &r));
  EXPECT_TRUE(trajets.DureeTrajet(a, b, n));
  EXPECT_EQ(n, 2u);
}

// Two parts of a class run side by side: in the class's occupancy each part's courses count
// over the parts that may run beside it, so with the class open on two places and one course
// of each part placed on them, the class is half occupied, not full, and the automatic
// placement puts a course of the whole class there by moving one part's course beside the
// other's.
TEST_F(ReglesSurBase, LesPartiesDUneClassePartagentSonTempsDansSonTauxDOccupation) {
  ASSERT_NO_FATAL_FAILURE(Ecole(0));
  ASSERT_GE(ecole.Professeurs.size(), 3u);
  const std::uint32_t classe = ecole.Classes.front();
  std::vector<std::uint32_t> parties;
  for (std::uint32_t p : ecole.Parties)
    if (TAccesPartiesDeClasse::GetClasse(base, p) == classe) parties.push_back(p);
  ASSERT_EQ(parties.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(
      Indisponible(GA_Classe, classe, 2, evaluation->Parametres().Dimensions.NombrePlaces - 1));
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto creer = [&](std::uint32_t professeur, std::uint8_t genre, std::uint32_t eleves) {
    const std::uint32_t c = CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres.front(), 0,
                                               GenreProfesseur, std::vector{professeur});
    const std::uint32_t cible[] = {c};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(edt, cible, genre, {}, std::vector{eleves}, annee)));
    return c;
  };
  const std::uint32_t deA = creer(ecole.Professeurs[0], GenrePartieDeClasse, parties[0]);
  const std::uint32_t deB = creer(ecole.Professeurs[1], GenrePartieDeClasse, parties[1]);
  const std::uint32_t deLaClasse = creer(ecole.Professeurs[2], GenreClasse, classe);
  ASSERT_NE(deLaClasse, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, deA, 0, PS_SemaineAB, annee, 0, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, deB, 1, PS_SemaineAB, annee, 0, 0)));
  ITauxOccupation* taux = evaluation->Services().Taux;
  ASSERT_NE(taux, nullptr);
  // Placed courses only, over the two open places: a half of each place.
  EXPECT_EQ(taux->TauxOccupation(GenreMoteurClasse, classe, MotAnnee, 6), 50u);
  // So the failure analysis finds no reason and lets the search run.
  std::uint8_t raison = 0;
  EXPECT_TRUE(DeterminerRaisonEchec(EvaluationCours(contexte, 0), deLaClasse, MotAnnee, raison))
      << TexteRaisonEchec(raison);

  Placer();
  std::uint32_t places[3] = {};
  for (std::uint32_t i = 0; const std::uint32_t c : {deA, deB, deLaClasse}) {
    TypeCours lu;
    ASSERT_TRUE(TCours::Lire(base, c, lu));
    EXPECT_EQ(lu.Etat, EC_Pose) << c << " : " << TexteRaisonEchec(lu.RaisonEchec);
    places[i++] = lu.Place;
  }
  EXPECT_EQ(places[0], places[1]);
  EXPECT_NE(places[2], places[0]);
  EXPECT_LT(places[2], 2u);
}

// A class open on two places of its first day, its one course placed on the first: the rate
// follows what it counts as it changes, whatever was asked before: the course placed, the first
// day made a free day in the settings and given back (each time with the course moved), the
// second place made unavailable.
TEST_F(ReglesSurBase, LeTauxDOccupationSuitLesCoursLesReglagesEtLesIndisponibilites) {
  ASSERT_NO_FATAL_FAILURE(Ecole(0));
  ASSERT_GE(pj, 2u);
  const std::uint32_t classe = ecole.Classes.front();
  ASSERT_NO_FATAL_FAILURE(
      Indisponible(GA_Classe, classe, 2, evaluation->Parametres().Dimensions.NombrePlaces - 1));
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t c = CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres.front(), 0,
                                             GenreProfesseur, std::vector{ecole.Professeurs.front()});
  const std::uint32_t cible[] = {c};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(
      ModifierRessourcesCours(edt, cible, GenreClasse, {}, std::vector{classe}, annee)));
  ITauxOccupation* taux = evaluation->Services().Taux;
  ASSERT_NE(taux, nullptr);
  const auto lire = [&] { return taux->TauxOccupation(GenreMoteurClasse, classe, MotAnnee, 6); };
  std::array<bool, 2>& premierJour = evaluation->ParametresModifiables().DemiJourneeLibre[0];
  const std::array<bool, 2> reglage = premierJour;
  ASSERT_FALSE(reglage[0] || reglage[1]);
  EXPECT_EQ(lire(), 0u) << "placed courses only";
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, c, 0, PS_SemaineAB, annee, 0, 0)));
  EXPECT_EQ(lire(), 50u) << "placed";
  // A free day holds its places but gives back those of its placed courses: one place left.
  // A change of the settings alone is seen, with no table written in between.
  premierJour = {true, true};
  EXPECT_EQ(lire(), 100u) << "free day";
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, c, 1, PS_SemaineAB, annee, 0, 0)));
  EXPECT_EQ(lire(), 100u) << "free day, the course moved";
  premierJour = reglage;
  EXPECT_EQ(lire(), 50u) << "settings given back";
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, c, 0, PS_SemaineAB, annee, 0, 0)));
  EXPECT_EQ(lire(), 50u) << "settings given back, the course moved";
  ASSERT_NO_FATAL_FAILURE(Indisponible(GA_Classe, classe, 1, 1));
  EXPECT_EQ(lire(), 100u) << "second place unavailable";
}

// The availabilities kept per owner follow their table: read once for a teacher, a class, a
// room and a course, each list is dropped at the first read after a record was added and
// derived again; a list still held stays valid while other numbers (a far one, which grows the
// lists kept at their numbers, and one beyond their reach, kept apart) are read.
TEST_F(ReglesSurBase, LesDisponibilitesGardeesSuiventLeurTable) {
  ASSERT_NO_FATAL_FAILURE(Ecole(4));
  const std::uint32_t cours = ecole.Cours.front();
  const std::array<std::pair<std::uint8_t, std::uint32_t>, 4> proprietaires{{
      {GA_Professeur, Ressource(cours, GenreProfesseur)},
      {GA_Classe, ecole.Classes.front()},
      {GA_Salle, Ressource(cours, GenreSalle)},
      {GA_Cours, cours},
  }};
  ISourceRegles* regles = evaluation->Services().Regles;
  ASSERT_NE(dynamic_cast<TSourceReglesBase*>(regles), nullptr);
  for (const auto& [genre, numero] : proprietaires) {
    SCOPED_TRACE(int{genre});
    ASSERT_NE(numero, 0u);
    EXPECT_TRUE(regles->Disponibilites(genre, numero).empty());
    ASSERT_NO_FATAL_FAILURE(Indisponible(genre, numero, 0, 1));
    const auto lue = regles->Disponibilites(genre, numero);
    ASSERT_EQ(lue.size(), 1u) << "kept while empty after the table changed";
    EXPECT_EQ(lue.front().DernierePlace, 1u);
  }

  // Held across the reads of other numbers.
  const auto tenue = regles->Disponibilites(ProprietaireProfesseur, proprietaires[0].second);
  constexpr std::uint32_t loin = 200'000, horsPortee = TListesParNumeroDe<TDisponibiliteMoteur>::Portee;
  EXPECT_TRUE(regles->Disponibilites(ProprietaireProfesseur, loin).empty());
  EXPECT_TRUE(regles->Disponibilites(ProprietaireProfesseur, horsPortee).empty());
  EXPECT_TRUE(regles->Disponibilites(ProprietaireCours + 1, cours).empty());
  ASSERT_EQ(tenue.size(), 1u);
  EXPECT_EQ(tenue.front().PremierePlace, 0u);
  EXPECT_EQ(tenue.front().DernierePlace, 1u);

  // A record of a number beyond reach (no teacher: written to the table, not through its order)
  // is read too, and its list follows the table the same way.
  const auto loinDispo = [&](std::uint32_t premiere) {
    TypeDisponibilite u{};
    u.GenreArticle = GA_Professeur;
    u.NumeroArticle = horsPortee;
    u.PlaceDebut = premiere;
    u.PlaceFin = premiere + 1;
    u.GenreDisponibilite = GD_IndisponibiliteDure;
    u.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    std::uint32_t n = 0;
    TErreur* e = TableDuGenre(base, "DISPONIBILITE")->Creer(&u, n);
    ASSERT_EQ(e, nullptr);
    ASSERT_NE(n, 0u);
  };
  ASSERT_NO_FATAL_FAILURE(loinDispo(4));
  ASSERT_EQ(regles->Disponibilites(ProprietaireProfesseur, horsPortee).size(), 1u);
  for (const auto& [genre, numero] : proprietaires) {
    SCOPED_TRACE(int{genre});
    ASSERT_NO_FATAL_FAILURE(Indisponible(genre, numero, 2, 3));
    const auto lue = regles->Disponibilites(genre, numero);
    ASSERT_EQ(lue.size(), 2u);
    EXPECT_EQ(lue.back().PremierePlace, 2u);
    EXPECT_EQ(lue.back().Genre, GD_IndisponibiliteDure);
  }
  ASSERT_NO_FATAL_FAILURE(loinDispo(6));
  EXPECT_EQ(regles->Disponibilites(ProprietaireProfesseur, horsPortee).size(), 2u);
}

// The engine installed again makes its sources again over the same base (the records read
// anew, a record made since included); a source a caller installed in place of the base's
// stays when the base's are taken back; freeing the engine takes them back.
// A teacher's weekly loads and weekly time kept by the engine's sources from one question to
// the next, against those of new sources, after each change of the course table that leaves
// the relations as they are (as the search's placements do): a course taken off the grid, put
// back, moved to other weeks, one week, made longer, a course of another teacher written, and
// more of the teacher's courses written at once than the record of the last courses written of
// a resource holds.
TEST_F(ReglesSurBase, LesChargesGardeesSuiventChaqueEcritureCommeDesChargesNeuves) {
  ASSERT_NO_FATAL_FAILURE(Ecole(0));
  const std::uint32_t professeur = ecole.Professeurs.front(), autre = ecole.Professeurs.back();
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto creer = [&](std::uint32_t p) {
    return CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, annee, 2, ecole.Matieres.front(), 0, GenreProfesseur,
                              std::vector{p});
  };
  std::vector<std::uint32_t> siens;
  for (int i = 0; i < 24; ++i) siens.push_back(creer(professeur));
  const std::uint32_t sienAutre = creer(autre);
  IChargesRessources* charges = evaluation->Services().Charges;
  ASSERT_NE(charges, nullptr);
  auto* suivie = dynamic_cast<TSourceCoursBase*>(&evaluation->Source());
  ASSERT_NE(suivie, nullptr);
  const auto comparer = [&](const char* etape) {
    SCOPED_TRACE(etape);
    std::array<std::uint32_t, 52> gardees{}, neuves{};
    charges->ChargesHebdomadaires(GenreMoteurProfesseur, professeur, gardees);
    TChargesRessourcesBase nouvelles(base, evaluation->Source(), *suivie);
    nouvelles.ChargesHebdomadaires(GenreMoteurProfesseur, professeur, neuves);
    EXPECT_EQ(gardees, neuves);
    bool egales = false, egalesNeuves = false;
    charges->ChargesGardees(GenreMoteurProfesseur, professeur, egales);
    nouvelles.ChargesGardees(GenreMoteurProfesseur, professeur, egalesNeuves);
    EXPECT_EQ(egales, egalesNeuves);
    EXPECT_EQ(charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur),
              nouvelles.MinutesHebdomadaires(GenreMoteurProfesseur, professeur));
  };
  void* table = *base->CelluleTable(GenreCours.Nom);
  const auto ecrire = [&](std::uint32_t c, auto changer) {
    TypeCours article;
    ASSERT_TRUE(TypeQo::LireArticle(table, c, &article)) << c;
    changer(article);
    ASSERT_TRUE(TypeQo::Modifier(table, c, &article)) << c;
  };
  TypeDomaineHebdomadaire premieres, une;
  for (std::int32_t w = 1; w <= 26; ++w) premieres.Inclure(w);
  une.Inclure(40);
  // Each course placed on the whole year, two steps apart.
  for (std::size_t i = 0; i < siens.size(); ++i)
    ecrire(siens[i], [&](TypeCours& a) {
      a.Etat = EC_Pose;
      a.Place = static_cast<std::uint32_t>(2 * i);
      a.DomaineCours = annee;
    });
  comparer("placed");
  ecrire(siens[0], [](TypeCours& a) { a.Etat = EC_NonPlace; });
  comparer("a course off the grid");
  ecrire(siens[0], [&](TypeCours& a) { a.Etat = EC_Pose; });
  comparer("the course back");
  ecrire(siens[1], [&](TypeCours& a) { a.DomaineCours = premieres; });
  comparer("a course on 26 weeks");
  ecrire(siens[2], [&](TypeCours& a) { a.DomaineCours = une; });
  comparer("a course on one week");
  ecrire(siens[5], [&](TypeCours& a) { a.Duree = 2 * a.Duree; });
  comparer("a course twice as long");
  ecrire(sienAutre, [&](TypeCours& a) { a.DomaineCours = une; });
  comparer("another teacher's course");
  for (std::size_t i = 3; i < siens.size(); ++i)
    ecrire(siens[i], [&](TypeCours& a) { a.DomaineCours = i % 2 == 0 ? premieres : une; });
  comparer("twenty courses at once");
  ecrire(siens[23], [&](TypeCours& a) { a.Etat = EC_NonPlace; });
  comparer("the last course off the grid");
}

// A class's weekly loads over the base: a course of the class placed on weeks 1 to 26 loads
// those weeks, and the week spread of the search's evaluation draws the class's next course to
// the other weeks, each place of a week 27 to 52 worth the same more than on a loaded week (and
// the weeks of one load alike). Its
// teacher's weekly course time counts both courses, placed or not, the first for half a year.
TEST_F(ReglesSurBase, LesChargesHebdomadairesAttirentUnCoursVersLesSemainesLibres) {
  ASSERT_NO_FATAL_FAILURE(Ecole(0));
  const std::uint32_t classe = ecole.Classes.front(), professeur = ecole.Professeurs.front();
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeDomaineHebdomadaire premieres;
  for (std::int32_t w = 1; w <= 26; ++w) premieres.Inclure(w);
  const auto creer = [&](const TypeDomaineHebdomadaire& semaines) {
    const std::uint32_t c = CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, semaines, 2, ecole.Matieres.front(), 0,
                                               GenreProfesseur, std::vector{professeur});
    const std::uint32_t cible[] = {c};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(edt, cible, GenreClasse, {}, std::vector{classe}, semaines)));
    return c;
  };
  const std::uint32_t tot = creer(premieres), evalue = creer(annee);
  ASSERT_NE(evalue, 0u);
  IChargesRessources* charges = evaluation->Services().Charges;
  ASSERT_NE(charges, nullptr);
  const std::uint32_t minutesPas = static_cast<std::uint32_t>(std::lround(grille.LongueurPas * 1440));
  EXPECT_EQ(charges->ChargeHebdomadaire(GenreMoteurClasse, classe, 3), 0u) << "nothing placed";
  EXPECT_EQ(charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur), 3 * minutesPas);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, tot, 0, PS_SemaineAB, premieres, 0, 0)));
  EXPECT_EQ(charges->ChargeHebdomadaire(GenreMoteurClasse, classe, 3), 2u);
  EXPECT_EQ(charges->ChargeHebdomadaire(GenreMoteurClasse, classe, 30), 0u);
  // All the weeks at once, as week by week.
  std::array<std::uint32_t, 52> toutes{};
  charges->ChargesHebdomadaires(GenreMoteurClasse, classe, toutes);
  for (std::int32_t w = 1; w <= 52; ++w)
    EXPECT_EQ(toutes[static_cast<std::size_t>(w - 1)], charges->ChargeHebdomadaire(GenreMoteurClasse, classe, w)) << w;
  EXPECT_EQ(charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur), 3 * minutesPas);

  TValeursPlaces valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions);
  const auto ecart = [&](std::int32_t chargee, std::int32_t libre) {
    evaluation->JeuAnnuel().RemplirValeursPlaces(evalue, MotAnnee, 0, false, {}, valeurs);
    std::set<std::int32_t> ecarts;
    for (std::uint32_t p = 2 * pj; p < 3 * pj - 1; ++p) ecarts.insert(valeurs.Valeur(libre, p) - valeurs.Valeur(chargee, p));
    EXPECT_EQ(ecarts.size(), 1u);
    return *ecarts.begin();
  };
  EXPECT_GT(ecart(3, 30), 0);
  EXPECT_EQ(ecart(3, 10), 0);
  EXPECT_EQ(ecart(40, 30), 0);
}

// A teacher's weekly course time kept by relation answers as the sum computed anew at each
// step: a fortnight course placed on week A and taken off, one course's weeks changed, one more
// course given to the teacher and placed, its stored duration and another course's status
// written in their records (the relations left as they are).
TEST_F(ReglesSurBase, LesMinutesGardeesParRelationSontCellesDUnCalculDirect) {
  ASSERT_NO_FATAL_FAILURE(Ecole(0));
  const std::uint32_t professeur = ecole.Professeurs.front();
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  IChargesRessources* charges = evaluation->Services().Charges;
  ASSERT_NE(charges, nullptr);
  ISourceCours& source = evaluation->Source();
  const auto direct = [&] {
    double jours = 0;
    for (const std::uint32_t r : source.RelationsDeRessource(GenreMoteurProfesseur, professeur)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!source.LireRelation(r, rel) || !source.LireCours(rel.Cours, c)) continue;
      if (c.StatutCours != StatutEnseignement || c.Parente == ParentePere) continue;
      jours += DureeHebdomadaireRelation(base, r, GenreMoteurProfesseur, TCours::GetDureeStockee(base, c.Numero).Valeur(),
                                         TypeDomaineHebdomadaire::AnneeEntiere(), DomaineDe(rel.Domaine));
    }
    return static_cast<std::uint32_t>(std::lround(std::max(jours, 0.0) * 1440.0));
  };
  const auto verifier = [&](const char* etape) {
    EXPECT_EQ(charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur), direct()) << etape;
  };
  const auto creer = [&](std::uint32_t enseignant, std::int32_t frequence = FC_Hebdomadaire) {
    return CreerUnCoursSimple(edt, 1, frequence, TypeDomaineHebdomadaire::AnneeEntiere(), 2,
                              ecole.Matieres.front(), 0, GenreProfesseur, std::vector{enseignant});
  };
  const std::vector<std::uint32_t> siens{creer(professeur, FC_Quinzaine), creer(professeur)};
  ASSERT_NE(siens[0], 0u);
  ASSERT_NE(siens[1], 0u);
  verifier("au départ");
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, siens[0], 0, PS_SemaineA,
                                                     TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)));
  verifier("un cours de quinzaine placé en semaine A");
  TypeDomaineHebdomadaire premieres;
  for (std::int32_t w = 1; w <= 26; ++w) premieres.Inclure(w);
  const std::uint32_t avant = charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur);
  ASSERT_EQ(ModifierDomaineUnCours(edt, siens[1], premieres), 0u);
  verifier("les semaines d'un cours changées");
  EXPECT_LT(charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur), avant);
  (void)DeposerUnCours(edt, siens[0], TypeDomaineHebdomadaire::AnneeEntiere(), 1);
  verifier("le cours ôté");
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  const std::uint32_t autre = creer(ecole.Professeurs[1]);
  ASSERT_NE(autre, 0u);
  const std::uint32_t cible[] = {autre};
  EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
      edt, cible, GenreProfesseur, {}, std::vector{professeur}, TypeDomaineHebdomadaire::AnneeEntiere())));
  verifier("un cours de plus");
  // Writes of the teacher's courses that leave the relations as they are: a placement, which
  // changes none of what the time counts, then a record's stored duration, then its status.
  std::uint64_t relations = 0, relationsApres = 0;
  ASSERT_TRUE(source.EstampilleRelations(relations));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
      PlacerCours(edt, autre, 0, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)));
  verifier("le cours de plus placé");
  const std::uint32_t placees = charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur);
  void* table = *base->CelluleTable(GenreCours.Nom);
  const auto reecrire = [&](std::uint32_t cours, auto&& changer) {
    TypeCours a;
    ASSERT_TRUE(TypeQo::LireArticle(table, cours, &a)) << cours;
    changer(a);
    ASSERT_TRUE(TypeQo::Modifier(table, cours, &a)) << cours;
  };
  ASSERT_NO_FATAL_FAILURE(reecrire(autre, [](TypeCours& a) { a.Duree *= 2; }));
  verifier("la durée du cours placé doublée dans son article");
  EXPECT_GT(charges->MinutesHebdomadaires(GenreMoteurProfesseur, professeur), placees);
  ASSERT_NO_FATAL_FAILURE(reecrire(siens[1], [](TypeCours& a) { a.StatutCours = SC_Permanence; }));
  verifier("un cours devenu une permanence dans son article");
  ASSERT_TRUE(source.EstampilleRelations(relationsApres));
  EXPECT_EQ(relationsApres, relations) << "the relations were written";
}

// A class's weekly loads answer as the sum of its placed teaching courses' steps week by week
// computed anew: courses of the whole year, of the first half-year and of a fortnight placed on
// week A, together, with the whole-year one taken off, with a course given the class afterwards,
// and after courses' durations, status and weeks were written in their records and a placement
// rolled back; read in place, with whether they are even.
TEST_F(ReglesSurBase, LesChargesHebdomadairesSontCellesDUnCalculDirect) {
  ASSERT_NO_FATAL_FAILURE(Ecole(0));
  const std::uint32_t classe = ecole.Classes.front(), professeur = ecole.Professeurs.front();
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  IChargesRessources* charges = evaluation->Services().Charges;
  ASSERT_NE(charges, nullptr);
  ISourceCours& source = evaluation->Source();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeDomaineHebdomadaire premieres;
  for (std::int32_t w = 1; w <= 26; ++w) premieres.Inclure(w);
  const auto verifier = [&](const char* etape) {
    std::array<std::uint32_t, 52> direct{};
    for (const std::uint32_t r : source.RelationsDeRessource(GenreMoteurClasse, classe)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!source.LireRelation(r, rel) || !source.LireCours(rel.Cours, c) || !c.EstPlace() ||
          c.StatutCours != StatutEnseignement)
        continue;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (MotContient(c.DomaineCours & rel.Domaine, w)) direct[static_cast<std::size_t>(w - 1)] += c.Duree;
    }
    std::array<std::uint32_t, 52> gardees{};
    charges->ChargesHebdomadaires(GenreMoteurClasse, classe, gardees);
    EXPECT_EQ(gardees, direct) << etape;
    // The same loads read in place, said even exactly when every week has the first week's.
    bool egales = false;
    const std::array<std::uint32_t, 52>* enPlace = charges->ChargesGardees(GenreMoteurClasse, classe, egales);
    EXPECT_TRUE(enPlace != nullptr && *enPlace == direct) << etape;
    EXPECT_EQ(egales, std::ranges::count(direct, direct[0]) == 52) << etape;
    return direct;
  };
  const auto creer = [&](const TypeDomaineHebdomadaire& semaines, std::int32_t frequence, std::uint32_t duree) {
    const std::uint32_t c = CreerUnCoursSimple(edt, 1, frequence, semaines, duree, ecole.Matieres.front(), 0,
                                               GenreProfesseur, std::vector{professeur});
    const std::uint32_t cible[] = {c};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(edt, cible, GenreClasse, {}, std::vector{classe}, semaines)));
    return c;
  };
  const std::uint32_t entier = creer(annee, FC_Hebdomadaire, 2), moitie = creer(premieres, FC_Hebdomadaire, 1),
                      quinzaine = creer(annee, FC_Quinzaine, 1);
  ASSERT_NE(quinzaine, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, entier, 0, PS_SemaineAB, annee, 0, 0)));
  const std::array<std::uint32_t, 52> un = verifier("un cours de toute l'année placé");
  EXPECT_EQ(std::ranges::count(un, 2u), 52) << "the same load on every week";
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, moitie, pj, PS_SemaineAB, premieres, 0, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, quinzaine, 2 * pj, PS_SemaineA, annee, 0, 0)));
  const std::array<std::uint32_t, 52> trois = verifier("trois cours placés");
  EXPECT_EQ(trois[0], trois[40] + 1) << "the first half-year's course";
  (void)DeposerUnCours(edt, entier, annee, 1);
  verifier("le cours de toute l'année ôté");
  // A course given the class after the loads were kept, then placed: its relation counts.
  const std::uint32_t nouveau = creer(annee, FC_Hebdomadaire, 3);
  const std::array<std::uint32_t, 52> avant = verifier("un cours de plus, non placé");
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, nouveau, 3 * pj, PS_SemaineAB, annee, 0, 0)));
  const std::array<std::uint32_t, 52> apres = verifier("un cours de plus, placé");
  for (std::size_t w = 0; w < 52; ++w) EXPECT_EQ(apres[w], avant[w] + 3) << "week " << w + 1;
  // Each course's share of the loads follows its record: its duration, its status and its weeks
  // written in place, a placement rolled back, and every one of them written together.
  void* table = *base->CelluleTable(GenreCours.Nom);
  const auto reecrire = [&](std::uint32_t cours, auto&& changer) {
    TypeCours a;
    ASSERT_TRUE(TypeQo::LireArticle(table, cours, &a)) << cours;
    changer(a);
    ASSERT_TRUE(TypeQo::Modifier(table, cours, &a)) << cours;
  };
  ASSERT_NO_FATAL_FAILURE(reecrire(nouveau, [](TypeCours& a) { a.Duree = 2; }));
  EXPECT_EQ(verifier("la durée d'un cours placé réécrite")[40], apres[40] - 1);
  ASSERT_NO_FATAL_FAILURE(reecrire(moitie, [](TypeCours& a) { a.StatutCours = SC_Permanence; }));
  EXPECT_EQ(verifier("un cours devenu une permanence")[0], apres[0] - 2);
  ASSERT_NO_FATAL_FAILURE(reecrire(quinzaine, [&](TypeCours& a) { a.DomaineCours = premieres; }));
  verifier("les semaines d'un cours réécrites");
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, entier, 0, PS_SemaineAB, annee, 0, 0)));
    verifier("un cours placé dans une transaction");
    transaction.Annuler();
  }
  verifier("la transaction annulée");
  for (const std::uint32_t c : {entier, moitie, quinzaine, nouveau})
    ASSERT_NO_FATAL_FAILURE(reecrire(c, [](TypeCours& a) { a.Duree += 1; }));
  verifier("chaque cours réécrit");
}

TEST_F(ReglesSurBase, LeMoteurReinstalleRefaitSesSources) {
  ASSERT_NO_FATAL_FAILURE(Ecole(4));
  const std::uint32_t professeur = Ressource(ecole.Cours.front(), GenreProfesseur);
  ASSERT_NO_FATAL_FAILURE(Indisponible(GA_Professeur, professeur, 0, 1));
  ISourceRegles* premiere = evaluation->Services().Regles;
  ASSERT_NE(premiere, nullptr);
  ASSERT_EQ(premiere->Disponibilites(ProprietaireProfesseur, professeur).size(), 1u);
  ASSERT_NE(evaluation->Services().Trajets, nullptr);
  ASSERT_NE(evaluation->Services().Taux, nullptr);
  ASSERT_NE(evaluation->Services().Charges, nullptr);

  ASSERT_NO_FATAL_FAILURE(Installer());
  ISourceRegles* seconde = evaluation->Services().Regles;
  ASSERT_NE(dynamic_cast<TSourceReglesBase*>(seconde), nullptr);
  ASSERT_NO_FATAL_FAILURE(Indisponible(GA_Professeur, professeur, 2, 3));
  const auto dispos = seconde->Disponibilites(ProprietaireProfesseur, professeur);
  ASSERT_EQ(dispos.size(), 2u);
  EXPECT_EQ(dispos.back().PremierePlace, 2u);
  EXPECT_EQ(dispos.back().Genre, GD_IndisponibiliteDure);

  // Another owner's source stays where the base's are taken back.
  struct TReglesAutres : ISourceRegles {
    TCoursRegles LireCoursRegles(std::uint32_t) override { return {}; }
    std::span<const std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t) override { return {}; }
    TMotSemaines SemainesClotureesDuCours(std::uint32_t) override { return 0; }
    TMotSemaines SemainesChoixCoursPere(std::uint32_t, TMotSemaines) override { return 0; }
    std::span<const TDisponibiliteMoteur> Disponibilites(std::uint8_t, std::uint32_t) override { return {}; }
    std::span<const TPlageSemainesMoteur> JoursFeries() override { return {}; }
    std::span<const TPlageSemainesMoteur> Absences(std::uint8_t, std::uint32_t) override { return {}; }
    std::uint8_t JoursDemiPension(std::uint8_t, std::uint32_t) override { return 0; }
    void FrequentationDemiPension(bool, TMotSemaines, TFrequentationServices&) override {}
    std::span<const TMotSemaines> PeriodesCalendrierClasse(std::uint32_t) override { return {}; }
    std::uint32_t PartitionDePartie(std::uint32_t) override { return 0; }
  } autres;
  evaluation->Services().Regles = &autres;
  RetirerSourceReglesBase(contexte, 0);
  EXPECT_EQ(evaluation->Services().Regles, &autres);
  EXPECT_EQ(evaluation->Services().Trajets, nullptr);
  EXPECT_EQ(evaluation->Services().Taux, nullptr);
  EXPECT_EQ(evaluation->Services().Charges, nullptr);
  evaluation->Services().Regles = nullptr;

  ASSERT_NO_FATAL_FAILURE(Installer());
  ASSERT_NE(evaluation->Services().Regles, nullptr);
  EXPECT_EQ(evaluation->Services().Regles->Disponibilites(ProprietaireProfesseur, professeur).size(), 2u);
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(ContexteEvaluation(contexte, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(Installer());
}

}  // namespace brevanor
