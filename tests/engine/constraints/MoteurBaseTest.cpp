// The engine over a real base: its source reads the base's kinds, courses placed through the
// timetable facade hinder the evaluated course through the resources they share, the
// week-by-week layer reaches the week-by-week set through the service the engine installs,
// and the room kind's checks read the rooms' yearly occupancy the engine gives them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/OutilsRefus.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/OrdresViolations.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/constraints/softenings/ViolationsPotentielles.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "engine/placement/StatistiquesRessourcesBase.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/timetable/OperationsCours.h"
#include "model/courses/Classes.h"
#include "model/courses/Ressources.h"
#include "model/establishment/OccupationRessources.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

// A base of two days of ten steps (mornings steps 0 to 4), with the stand-in engine behind
// the facade, a teacher, a class with two unlinked parts, a group of the class, and a room in
// a room group of two courses at once.
class MoteurBaseEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(30, 10, {0, 1});
    grille.Valeur.FinMatin = grille.Valeur.DebutApresMidi = 5;
    for (auto& jour : grille.Valeur.DemiJourneeOuvree) jour = {true, true};
    ServicesParametres(contexte, 0).Grille = &grille;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    prof = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    partieA = Partie(classe);
    partieB = Partie(classe);
    groupe = AjouterRessource(GenreGroupe);
    TypeRelationGroupeComposante composante;
    composante.Groupe = groupe;
    composante.Composante = classe;
    composante.GenreComposante = GenreClasse;
    Ajouter(GenreRelationGroupeComposante, &composante);
    salle = AjouterRessource(GenreSalle);
    groupeSalles = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
    TypeRelationSalles membre;
    membre.NumeroGroupe = groupeSalles;
    membre.NumeroSalle = salle;
    membre.Priorite = 1;
    Ajouter(GenreRelationSalles, &membre);
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Partie(std::uint32_t c) { return AjouterPartieDeClasse(c); }
  // A course off the grid of the duration and status, on weeks 1 to 52, with its resources.
  std::uint32_t Cours(std::uint32_t duree, std::initializer_list<TGenreRessourceEtNumero> ressources,
                      std::uint8_t statut = SC_EnseignementNormal, std::uint32_t matiere = 0) {
    TypeCours m = Modele(TCours::NonPlace(base), duree);
    if (matiere != 0) m.Matiere = matiere;
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.StatutCours = statut;
    const std::uint32_t c = CreerCours(m);
    for (const auto& r : ressources) AjouterRelation(c, r.Genre, r.Numero);
    return c;
  }
  void Placer(std::uint32_t c, std::uint32_t place, const TDH& semaines) {
    const TypeRefusPlacement refus =
        PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), c, place, PS_SemaineAB, semaines, 0, 0);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus)) << c;
    ASSERT_EQ(Lire(c).Place, place);
  }
  // A room made through the room kind's orders, taking that many courses at once.
  std::uint32_t SalleParOrdres(const std::string& nom, std::uint32_t occurrences) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSalle(base, nom, &r)) << TexteResultat(r);
    const std::uint32_t n = TAccesSalles::Courante(base);
    if (occurrences != 1) {
      EXPECT_TRUE(ModifierNombreDOccurencesSalle(base, occurrences, &r)) << TexteResultat(r);
    }
    return n;
  }
  void MembreParOrdre(std::uint32_t groupe, std::uint32_t membre) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationSalles(base, groupe, membre, 1, &r)) << TexteResultat(r);
  }
  // An unavailability of the room on every week.
  void Indisponible(std::uint32_t s, std::uint32_t debut, std::uint32_t fin, std::uint8_t genre) {
    TypeDisponibilite d = InitialiserDisponibilite();
    d.GenreArticle = GA_Salle;
    d.NumeroArticle = s;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.GenreDisponibilite = genre;
    d.DomaineDisponibilite = Semaines(1, 52);
    Ajouter(GenreDisponibilite, &d);
  }
  // The occupation rule of the tests for the resources (group 3) and the room groups (group 4).
  void AjouterOccupation(TJeuDeContraintesCours& jeu) {
    for (std::uint32_t g : {3u, 4u}) {
      std::vector<std::unique_ptr<TContrainte>> regles;
      regles.push_back(std::make_unique<essai::TOccupationEssai>());
      jeu.AjouterGroupe(g, std::move(regles));
    }
  }

  TGrilleFixe grille;
  TFauxMoteur moteur;
  TFausseFacadeEdt facade;
  std::uint32_t prof = 0, classe = 0, partieA = 0, partieB = 0, groupe = 0, salle = 0, groupeSalles = 0;
};

// The weeks of a place refused with the cause.
TMotSemaines moteurBaseRefus(const TValeursPlaces& v, std::uint32_t place, std::uint32_t cause) {
  TMotSemaines w = 0;
  for (std::int32_t s = 1; s <= 52; ++s)
    if (v.Causes(s, place).Contient(cause)) w |= MotSemaine(s);
  return w;
}

}  // namespace

TEST_F(MoteurBaseEssai, LesCoursPlacesGenentParLesRessourcesPartagees) {
  const TMotSemaines premierSemestre = MotDe(Semaines(1, 26));
  const std::uint32_t evalue =
      Cours(2, {{GenreProfesseur, prof}, {GenrePartieDeClasse, partieA}, {GenreSalle, salle}});
  // Placed through the facade: the teacher's course on weeks 1 to 26, a course of the whole
  // class, one of the other part, one of the room group, and one of the class's group.
  const std::uint32_t duProf = Cours(2, {{GenreProfesseur, prof}});
  const std::uint32_t deLaClasse = Cours(1, {{GenreClasse, classe}});
  const std::uint32_t deLAutrePartie = Cours(1, {{GenrePartieDeClasse, partieB}});
  const std::uint32_t duGroupeDeSalles = Cours(1, {{GenreSalle, groupeSalles}});
  const std::uint32_t duGroupe = Cours(1, {{GenreGroupe, groupe}});
  const std::uint32_t annule = Cours(1, {{GenreProfesseur, prof}}, SC_Annule);
  Placer(duProf, 3, Semaines(1, 26));
  Placer(deLaClasse, 12, Semaines(1, 52));
  Placer(deLAutrePartie, 14, Semaines(1, 52));
  Placer(duGroupeDeSalles, 16, Semaines(1, 52));
  Placer(duGroupe, 6, Semaines(1, 52));
  Placer(annule, 0, Semaines(1, 52));
  // A course that is not placed hinders nothing.
  Cours(1, {{GenreProfesseur, prof}});

  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  EXPECT_EQ(moteurBase->Parametres().Dimensions.NombrePlaces, 20u);
  AjouterOccupation(moteurBase->JeuAnnuel());
  // Place values of the base's evaluation context, freed before it.
  auto valeursPossedees = std::make_unique<TValeursPlaces>(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
  TValeursPlaces& valeurs = *valeursPossedees;
  moteurBase->JeuAnnuel().RemplirValeursPlaces(evalue, MotAnnee, 1, true, {}, valeurs);

  // A course of two steps over steps 3-4 refuses starts 2 to 4 on the teacher's weeks; over a
  // step x, starts x - 1 and x (never across the end of a day).
  struct {
    std::uint32_t Place;
    TMotSemaines Semaines;
    std::uint32_t Genant;
  } const attendus[] = {{2, premierSemestre, duProf},   {3, premierSemestre, duProf}, {4, premierSemestre, duProf},
                        {11, MotAnnee, deLaClasse},     {12, MotAnnee, deLaClasse},   {15, MotAnnee, duGroupeDeSalles},
                        {16, MotAnnee, duGroupeDeSalles}};
  TMotSemaines attendusParPlace[20] = {};
  for (const auto& a : attendus) attendusParPlace[a.Place] = a.Semaines;
  for (std::uint32_t p = 0; p < 20; ++p) {
    EXPECT_EQ(moteurBaseRefus(valeurs, p, DiagOccupe), attendusParPlace[p]) << p;
    // The last step of each day is outside the grid for two steps, never occupied.
    EXPECT_EQ(moteurBaseRefus(valeurs, p, DiagHorsGrille), p % 10 == 9 ? MotAnnee : 0) << p;
  }
  for (const auto& a : attendus) {
    std::vector<std::uint32_t> genants;
    valeurs.Genants().DeLaSemaine(a.Place, 1, genants);
    EXPECT_EQ(genants, std::vector<std::uint32_t>{a.Genant}) << a.Place;
  }
  // The refusals of the part's class land in the part's and the class's tables, those of the
  // room group under the room.
  TDiagnostics& d = moteurBase->DiagnosticsCourants();
  EXPECT_TRUE(d.CausesDeLaPlacePourRessource(GenreMoteurPartie, partieA, MotAnnee, 11).Contient(DiagOccupe));
  EXPECT_TRUE(d.CausesDeLaPlacePourRessource(GenreMoteurClasse, classe, MotAnnee, 11).Contient(DiagOccupe));
  EXPECT_TRUE(d.CausesDeLaPlacePourRessource(GenreMoteurSalle, salle, MotAnnee, 15).Contient(DiagOccupe));
  EXPECT_TRUE(d.CausesDeLaPlacePourRessource(GenreMoteurProfesseur, prof, MotSemaine(27), 3).EstVide());
  EXPECT_TRUE(d.CausesDeLaPlace(MotAnnee, 3, TableCoursSeul).EstVide());
  EXPECT_TRUE(d.CausesDeLaPlace(MotAnnee, 9, TableCoursSeul).Contient(DiagHorsGrille));

  // The week-by-week layer evaluates through the week-by-week set, where a cancelled course
  // hinders too.
  AjouterOccupation(moteurBase->JeuParSemaine());
  IValeursPlacesParSemaine* parSemaine = TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().ValeursPlaces;
  ASSERT_NE(parSemaine, nullptr);
  parSemaine->RemplirValeursPlaces(evalue, GenreProfesseur, prof, Semaines(1, 52), 0, 0);
  const TValeursPlaces& v = moteurBase->ValeursPlacesParSemaine();
  EXPECT_EQ(moteurBaseRefus(v, 0, DiagOccupe), MotAnnee);
  EXPECT_EQ(moteurBaseRefus(v, 3, DiagOccupe), premierSemestre);
  // The course left out hinders nothing.
  parSemaine->RemplirValeursPlaces(evalue, GenreProfesseur, prof, Semaines(1, 52), annule, 0);
  EXPECT_EQ(moteurBaseRefus(v, 0, DiagOccupe), 0u);

  valeursPossedees.reset();
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(ContexteEvaluation(contexte, 0), nullptr);
  EXPECT_EQ(TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().ValeursPlaces, nullptr);
}

// The engine of a base reads its subject records: a subject constraint of the class refuses
// the day of the other subject to the catalogue's subject rule until it is deleted, a
// relation's weight is the course's weight (its change seen at once), the relations built
// from the courses read the engine's subjects of a course, and freeing the engine takes that
// service back.
TEST_F(MoteurBaseEssai, LesReglesDesMatieresLisentLesArticlesDeLaBase) {
  const std::uint32_t maths = AjouterMatiere("Maths"), physique = AjouterMatiere("Physique");
  const std::uint32_t dePhysique = Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, physique);
  const std::uint32_t evalue = Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, maths);
  Placer(dePhysique, 12, Semaines(1, 52));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, maths, physique, 1, 0, false, false, &r)) << TexteResultat(r);
  const std::uint32_t contrainte = TContrainteMatiereClasse::Numero(base, classe, maths, physique, 1);

  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  auto valeursPossedees = std::make_unique<TValeursPlaces>(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
  TValeursPlaces& valeurs = *valeursPossedees;
  const auto refusees = [&] {
    moteurBase->JeuAnnuel().RemplirValeursPlaces(evalue, MotAnnee, 1, true, {}, valeurs);
    std::vector<std::uint32_t> places;
    for (std::uint32_t p = 0; p < 20; ++p)
      if (moteurBaseRefus(valeurs, p, DiagMatieresIncompatiblesJournee) == MotAnnee) places.push_back(p);
    return places;
  };
  // Day 1 (places 10 to 19) but the other subject's own place, which the occupation refuses.
  EXPECT_EQ(refusees(), (std::vector<std::uint32_t>{10, 11, 13, 14, 15, 16, 17, 18, 19}));
  // The class's constraint and its twin, never the catalogue's; read again unchanged, the
  // records an earlier reader holds stay where they are.
  ISourceMatieresMoteur* matieres = moteurBase->Services().Matieres;
  ASSERT_NE(matieres, nullptr);
  const std::span<const TContrainteMatiereMoteur> lues = matieres->ContraintesDeClasse(classe);
  ASSERT_EQ(lues.size(), 2u);
  EXPECT_EQ(lues[0].Numero, contrainte);
  EXPECT_EQ(matieres->ContraintesDeClasse(classe).data(), lues.data());
  EXPECT_TRUE(matieres->ContraintesDeClasse(0).empty());
  ASSERT_TRUE(TContrainteMatiereClasse::SupprimerNumero(base, contrainte, false, &r)) << TexteResultat(r);
  EXPECT_EQ(refusees(), std::vector<std::uint32_t>{});

  // A pair exists when the class has a relation of the subject: its weight is the course's.
  IPoidsMatieres* poids = moteurBase->Services().PoidsMatieres;
  ASSERT_NE(poids, nullptr);
  std::uint32_t lu = 0;
  EXPECT_FALSE(matieres->PoidsRelation(classe, maths, lu));
  EXPECT_EQ(poids->PoidsDuCours(GenreMoteurClasse, classe, evalue, false), 1u);
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, maths, 4, &r)) << TexteResultat(r);
  EXPECT_TRUE(matieres->PoidsRelation(classe, maths, lu));
  EXPECT_EQ(lu, 4u);
  EXPECT_EQ(poids->PoidsDuCours(GenreMoteurClasse, classe, evalue, true), 4u);
  ASSERT_TRUE(TRelationClasseMatiere::ModifierPoids(base, 7, &r)) << TexteResultat(r);
  EXPECT_EQ(poids->PoidsDuCours(GenreMoteurClasse, classe, evalue, true), 7u);

  // The relations built from the courses: the placed course's subject joins the class's.
  ASSERT_NE(MatieresDesCours(contexte, 0), nullptr);
  ASSERT_TRUE(TRelationClasseMatiere::CreerSelonCours(base, &r)) << TexteResultat(r);
  EXPECT_EQ(TRelationClasseMatiere::MatieresDeClasse(base, classe), (std::vector<std::uint32_t>{maths, physique}));

  valeursPossedees.reset();
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(MatieresDesCours(contexte, 0), nullptr);
}

// The subject rules walk a class's courses in the way on plain values answering in line those
// whose subjects the keeping holds, their domain looked up and their violable set only before
// their subjects are read: they refuse and weigh what the walk that sets the violable and looks
// the domain up at each course in the way gives (values of a derived class take that walk). Courses
// in the way of the paired subject, of the evaluated one, of a subject of no pair, on some weeks
// and on every week, two pairs of kinds, evaluated again and again as the keeping fills.
TEST_F(MoteurBaseEssai, LesReglesDesMatieresRepondentEnLigneCommeAChaqueGenant) {
  const std::uint32_t maths = AjouterMatiere("Maths"), physique = AjouterMatiere("Physique"),
                      anglais = AjouterMatiere("Anglais");
  for (const auto& [matiere, place, semaines] :
       {std::tuple{physique, 12u, Semaines(1, 52)}, std::tuple{physique, 25u, Semaines(1, 26)},
        std::tuple{anglais, 3u, Semaines(1, 52)}, std::tuple{maths, 31u, Semaines(10, 40)},
        std::tuple{anglais, 44u, Semaines(1, 52)}, std::tuple{physique, 47u, Semaines(30, 52)}})
    Placer(Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, matiere), place, semaines);
  const std::uint32_t evalue = Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, maths);
  TResultatParCode* r = nullptr;
  for (const std::uint8_t genre : {1, 2})
    ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, maths, physique, genre, 0, false, false, &r))
        << TexteResultat(r);
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  // Values of a derived class: the walk hands them the violable at each course in the way.
  struct TValeursDerivees : TValeursPlaces {
    using TValeursPlaces::TValeursPlaces;
    void DefinirViolableCourant(TViolable*) override { ++Donnes; }
    std::size_t Donnes = 0;
  };
  for (int tour = 0; tour < 3; ++tour)
    for (const TMotSemaines w : {MotAnnee, essai::SemainesDe(20, 35)}) {
      SCOPED_TRACE(testing::Message() << "round " << tour << ", weeks " << w);
      TValeursPlaces simples(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
      TValeursDerivees derivees(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
      moteurBase->JeuAnnuel().RemplirValeursPlaces(evalue, w, 1, true, {}, simples);
      moteurBase->JeuAnnuel().RemplirValeursPlaces(evalue, w, 1, true, {}, derivees);
      ASSERT_GT(derivees.Donnes, 0u);
      essai::RefusComparer(simples, derivees, "simples");
      for (std::uint32_t p = 0; p < simples.NombrePlaces(); ++p)
        for (std::int32_t s = 1; s <= 52; ++s) ASSERT_EQ(simples.Valeur(s, p), derivees.Valeur(s, p)) << p << " " << s;
      // The day of the paired subject's course on every week is refused on the weeks evaluated.
      EXPECT_EQ(moteurBaseRefus(simples, 14, DiagMatieresIncompatiblesJournee), w);
    }
  LibererMoteurBase(contexte, 0);
}

namespace {
// What the rules of an evaluation leave at each place: forbidden and refused weeks, causes and
// values week by week, courses in the way.
std::vector<std::string> moteurBaseReleve(const TValeursPlaces& v) {
  std::vector<std::string> releve;
  for (std::uint32_t p = 0; p < v.NombrePlaces(); ++p) {
    std::ostringstream o;
    o << v.SemainesInterdites(p) << ' ' << v.SemainesRefusees(p);
    for (std::int32_t s = 1; s <= 52; ++s) o << ' ' << v.Causes(s, p).Bits << ':' << v.Valeur(s, p);
    for (const auto& g : v.Genants().DeLaPlace(p)) o << " g" << g.Cours << '/' << g.Semaines;
    releve.push_back(o.str());
  }
  return releve;
}
}  // namespace

// The couples a class's subject constraints make for the subjects of the course evaluated are
// kept from one evaluation to the next: after each change of the constraints made through the
// orders (a record created, its maximum changed, a record deleted), and after a course in the way
// is given another subject by its teacher's relation (its own record unchanged), the engine
// installed from the start refuses and weighs what an engine installed afresh gives, for courses
// of either subject of a pair, of a subject of no pair, of the class and of one of its parts.
TEST_F(MoteurBaseEssai, CeQueGardentLesReglesDesMatieresSuitLaBase) {
  const std::uint32_t maths = AjouterMatiere("Maths"), physique = AjouterMatiere("Physique"),
                      anglais = AjouterMatiere("Anglais");
  Placer(Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, physique), 12, Semaines(1, 52));
  const std::uint32_t dAnglais = Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, anglais);
  const std::uint32_t professeurAnglais = AjouterRelation(dAnglais, GenreProfesseur, prof);
  Placer(dAnglais, 3, Semaines(1, 52));
  Placer(Cours(1, {{GenrePartieDeClasse, partieA}}, SC_EnseignementNormal, physique), 25, Semaines(1, 26));
  Placer(Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, maths), 44, Semaines(10, 40));
  const std::vector<std::uint32_t> evalues{Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, maths),
                                           Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, physique),
                                           Cours(1, {{GenreClasse, classe}}, SC_EnseignementNormal, anglais),
                                           Cours(1, {{GenrePartieDeClasse, partieA}}, SC_EnseignementNormal, maths)};
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  const auto releves = [&] {
    std::vector<std::vector<std::string>> r;
    for (const std::uint32_t c : evalues) {
      TValeursPlaces valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
      moteurBase->JeuAnnuel().RemplirValeursPlaces(c, MotAnnee, 1, true, {}, valeurs);
      r.push_back(moteurBaseReleve(valeurs));
    }
    return r;
  };
  TResultatParCode* r = nullptr;
  const std::vector<std::pair<std::string, std::function<bool()>>> changements{
      {"day incompatibility created",
       [&] { return TContrainteMatiereClasse::Creer(base, classe, maths, physique, 1, 0, false, false, &r); }},
      {"day maximum created",
       [&] { return TContrainteMatiereClasse::Creer(base, classe, maths, physique, 5, 1, false, false, &r); }},
      {"day maximum raised",
       [&] {
         return TContrainteMatiereClasse::ModifierMaxHeuresNumero(
             base, TContrainteMatiereClasse::Numero(base, classe, maths, physique, 5), 2, &r);
       }},
      {"two days created",
       [&] { return TContrainteMatiereClasse::Creer(base, classe, physique, anglais, 2, 0, false, false, &r); }},
      {"a teacher's subject given to a course in the way",
       [&] {
         // Its record unchanged, the course in the way now brings the teacher's subject.
         TypeRelationCoursRessource rel = Relation(professeurAnglais);
         rel.Matiere = physique;
         return TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), professeurAnglais, &rel);
       }},
      {"day incompatibility deleted",
       [&] {
         return TContrainteMatiereClasse::SupprimerNumero(
             base, TContrainteMatiereClasse::Numero(base, classe, maths, physique, 1), false, &r);
       }},
  };
  for (const auto& [quoi, changer] : changements) {
    SCOPED_TRACE(quoi);
    const auto avant = releves();
    ASSERT_TRUE(changer()) << TexteResultat(r);
    const auto gardes = releves();
    EXPECT_TRUE(gardes != avant) << "the change refuses and weighs the same";
    LibererMoteurBase(contexte, 0);
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    const auto neufs = releves();
    for (std::size_t i = 0; i < evalues.size(); ++i)
      for (std::size_t p = 0; p < neufs[i].size(); ++p)
        ASSERT_EQ(gardes[i][p], neufs[i][p]) << "course " << i << ", place " << p;
  }
  LibererMoteurBase(contexte, 0);
}

// The course's subjects for a resource are looked for only where a rule over the courses in
// the way reads them, for a class or a class part: an evaluation of courses of a teacher, a
// class and a part, among subject constraints of the class (a day incompatibility, two days, a
// day maximum), refuses and weighs at every place what it gives when a rule run before those
// over the courses in the way looks the subjects up for every kind of resource, as they were
// before; that rule finds subjects for the teacher, so the comparison sees them.
TEST_F(MoteurBaseEssai, LesMatieresDuCoursNeSontChercheesQuePourLesReglesQuiLesLisent) {
  const std::uint32_t maths = AjouterMatiere("Maths"), physique = AjouterMatiere("Physique"),
                      anglais = AjouterMatiere("Anglais");
  std::vector<std::uint32_t> evalues;
  for (const auto& [matiere, place, semaines, partie] :
       {std::tuple{physique, 12u, Semaines(1, 52), false}, std::tuple{anglais, 3u, Semaines(1, 52), false},
        std::tuple{physique, 25u, Semaines(1, 26), true}, std::tuple{maths, 44u, Semaines(10, 40), false},
        std::tuple{anglais, 31u, Semaines(1, 52), true}}) {
    const std::uint32_t c = Cours(1, {{partie ? GenrePartieDeClasse : GenreClasse, partie ? partieA : classe}},
                                  SC_EnseignementNormal, matiere);
    (void)AjouterRelation(c, GenreProfesseur, prof);
    Placer(c, place, semaines);
  }
  for (const std::uint32_t matiere : {maths, physique, anglais})
    for (const bool partie : {false, true}) {
      const std::uint32_t c = Cours(1, {{partie ? GenrePartieDeClasse : GenreClasse, partie ? partieA : classe}},
                                    SC_EnseignementNormal, matiere);
      (void)AjouterRelation(c, GenreProfesseur, prof);
      evalues.push_back(c);
    }
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, maths, physique, 1, 0, false, false, &r)) << TexteResultat(r);
  ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, physique, anglais, 2, 0, false, false, &r)) << TexteResultat(r);
  ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, maths, anglais, 5, 1, false, false, &r)) << TexteResultat(r);
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  const auto releves = [&] {
    std::vector<std::vector<std::string>> releve;
    for (const std::uint32_t c : evalues)
      for (const std::uint8_t mode : {0, 1}) {
        TValeursPlaces valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
        moteurBase->JeuAnnuel().RemplirValeursPlaces(c, MotAnnee, mode, mode == 1, {}, valeurs);
        releve.push_back(moteurBaseReleve(valeurs));
      }
    return releve;
  };
  const auto sansRecherche = releves();
  // Among the resource's direct rules, so before every rule over the courses in the way.
  struct TMatieresPourChaqueGenre : TContrainteCours {
    TMatieresPourChaqueGenre() : TContrainteCours({}, 0, nullptr) {}
    bool EstActive(TMotSemaines) override { return true; }
    void Appliquer(TValeursPlaces&, TMotSemaines) override {
      TContexteContraintesCours& ctx = *ContexteCours();
      IPoidsMatieres* poids = ctx.Services() != nullptr ? ctx.Services()->PoidsMatieres : nullptr;
      if (poids == nullptr || !ctx.Matieres().empty()) return;
      poids->MatieresDuCours(ctx.CoursEvalue.Numero, ctx.GenreRessource, ctx.NumeroRessource, ctx.Matieres());
      if (ctx.GenreRessource == GenreMoteurProfesseur && !ctx.Matieres().empty()) ++TrouveesPourLeProfesseur;
    }
    std::size_t TrouveesPourLeProfesseur = 0;
  };
  auto regle = std::make_unique<TMatieresPourChaqueGenre>();
  TMatieresPourChaqueGenre& recherche = *regle;
  std::vector<std::unique_ptr<TContrainte>> groupe;
  groupe.push_back(std::move(regle));
  moteurBase->JeuAnnuel().AjouterGroupe(2, std::move(groupe));
  const auto avecRecherche = releves();
  EXPECT_GT(recherche.TrouveesPourLeProfesseur, 0u);
  ASSERT_EQ(sansRecherche.size(), avecRecherche.size());
  for (std::size_t i = 0; i < sansRecherche.size(); ++i)
    for (std::size_t p = 0; p < sansRecherche[i].size(); ++p)
      ASSERT_EQ(sansRecherche[i][p], avecRecherche[i][p]) << "evaluation " << i << ", place " << p;
  LibererMoteurBase(contexte, 0);
}

TEST_F(MoteurBaseEssai, LaSourceSuitLesChangementsDeLaBase) {
  TSourceCoursBase source(base);
  const std::uint32_t pere = CreerCours([&] {
    TypeCours m = Modele(3, 2);
    m.Parente = PC_CoursPere;
    return m;
  }());
  const std::uint32_t fils = CreerFils(pere, 0);
  const std::uint32_t simple = Cours(1, {{GenreProfesseur, prof}});
  TCoursMoteur lu;
  ASSERT_TRUE(source.LireCours(fils, lu));
  EXPECT_EQ(lu.CoursPere, pere);
  ASSERT_TRUE(source.LireCours(simple, lu));
  EXPECT_EQ(lu.CoursPere, 0u);  // a course that is not a child has no father
  EXPECT_EQ(lu.Etat, EtatNonPlace);
  EXPECT_FALSE(source.LireCours(999, lu));
  EXPECT_EQ(std::vector(source.CoursFils(pere).begin(), source.CoursFils(pere).end()), std::vector{fils});
  EXPECT_EQ(std::vector(source.TousLesCours().begin(), source.TousLesCours().end()),
            (std::vector{pere, fils, simple}));

  // The source's own writes keep what it derived; a write of the base derives it again.
  const std::uint32_t* tous = source.TousLesCours().data();
  source.EcrireHomogeneite(pere, HomogeneOccupation);
  EXPECT_EQ(source.TousLesCours().data(), tous);
  ASSERT_TRUE(source.LireCours(pere, lu));
  EXPECT_EQ(lu.Homogeneite, HomogeneOccupation);
  const std::uint32_t nouveau = Cours(1, {{GenreProfesseur, prof}});
  EXPECT_EQ(source.TousLesCours().size(), 4u);
  EXPECT_EQ(source.TousLesCours().back(), nouveau);
  EXPECT_EQ(source.RelationsDeRessource(GenreMoteurProfesseur, prof).size(), 2u);
  const std::uint32_t relation = AjouterRelation(nouveau, GenreSalle, salle, Semaines(5, 9));
  ASSERT_EQ(source.RelationsDuCours(nouveau).size(), 2u);
  TRelationMoteur r;
  ASSERT_TRUE(source.LireRelation(relation, r));
  EXPECT_EQ(r.Domaine, MotDe(Semaines(5, 9)));
  EXPECT_EQ(r.Genre, GenreMoteurSalle);

  // Resources: the parts and their class, links, components, room groups.
  EXPECT_EQ(std::vector(source.PartiesDeClasse(classe).begin(), source.PartiesDeClasse(classe).end()),
            (std::vector{partieA, partieB}));
  EXPECT_EQ(source.ClasseDePartie(partieB), classe);
  EXPECT_TRUE(source.PartiesLiees(partieA).empty());
  // The other parts of a part's class that no link joins to it, either way: the list the source
  // keeps is the one derived from the parts and links each time, and follows a new link.
  const std::uint32_t partieC = Partie(classe);
  const auto soeurs = [&](std::uint32_t p) {
    std::vector<std::uint32_t> tampon;
    const std::span<const std::uint32_t> gardee = source.PartiesSoeursNonLiees(p, tampon);
    std::vector<std::uint32_t> derivee;
    const std::span<const std::uint32_t> longue = source.ISourceCours::PartiesSoeursNonLiees(p, derivee);
    EXPECT_EQ(std::vector(gardee.begin(), gardee.end()), std::vector(longue.begin(), longue.end())) << "partie " << p;
    return std::vector(gardee.begin(), gardee.end());
  };
  EXPECT_EQ(soeurs(partieA), (std::vector{partieB, partieC}));
  EXPECT_EQ(soeurs(partieB), (std::vector{partieA, partieC}));
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = partieA;
  lien.Partie2 = partieB;
  Ajouter(GenreRelationPartiesDeClasse, &lien);
  EXPECT_EQ(std::vector(source.PartiesLiees(partieA).begin(), source.PartiesLiees(partieA).end()), std::vector{partieB});
  // Each part's linked parts kept, read after the link, as the base derives them, and whether
  // two parts are linked either way as the lists say it.
  for (const std::uint32_t p : {partieA, partieB, partieC}) {
    EXPECT_EQ(std::vector(source.PartiesLiees(p).begin(), source.PartiesLiees(p).end()),
              TAccesPartiesDeClasse::PartiesLiees(base, p))
        << "partie " << p;
    for (const std::uint32_t q : {partieA, partieB, partieC})
      EXPECT_EQ(source.PartiesLieesEntre(p, q), source.ISourceCours::PartiesLieesEntre(p, q)) << p << " " << q;
  }
  EXPECT_TRUE(source.PartiesLieesEntre(partieB, partieA));
  EXPECT_FALSE(source.PartiesLieesEntre(partieA, partieC));
  EXPECT_EQ(soeurs(partieA), std::vector{partieC});
  EXPECT_EQ(soeurs(partieB), std::vector{partieC});
  EXPECT_EQ(soeurs(partieC), (std::vector{partieA, partieB}));
  // A link made after the lists were kept: the pair asked first, before any list, follows it.
  TypeRelationPartiesDeClasse autreLien;
  autreLien.Partie1 = partieB;
  autreLien.Partie2 = partieC;
  Ajouter(GenreRelationPartiesDeClasse, &autreLien);
  EXPECT_TRUE(source.PartiesLieesEntre(partieC, partieB));
  EXPECT_FALSE(source.PartiesLieesEntre(partieA, partieC));
  ASSERT_EQ(source.ComposantesGroupe(groupe).size(), 1u);
  EXPECT_EQ(source.ComposantesGroupe(groupe)[0], (TGenreNumeroMoteur{GenreMoteurClasse, classe}));
  EXPECT_EQ(std::vector(source.GroupesDeComposante(GenreMoteurClasse, classe).begin(),
                        source.GroupesDeComposante(GenreMoteurClasse, classe).end()),
            std::vector{groupe});
  EXPECT_EQ(source.GroupeDeSalle(salle), groupeSalles);
  EXPECT_EQ(std::vector(source.SallesDuGroupe(groupeSalles).begin(), source.SallesDuGroupe(groupeSalles).end()),
            std::vector{salle});
  EXPECT_EQ(source.NombreSimultane(GenreMoteurSalle, salle), 1u);
  EXPECT_FALSE(source.ExisteRessource(GenreMoteurSalle, 99));
  EXPECT_FALSE(source.ExisteRessource(7, salle));

  // A class deleted leaves a hole the walk over the classes steps over.
  const std::uint32_t autre = AjouterRessource(GenreClasse);
  const std::uint32_t derniere = AjouterRessource(GenreClasse);
  const std::span<const std::uint32_t> avant = source.RessourcesDuGenre(GenreMoteurClasse);
  EXPECT_NE(std::find(avant.begin(), avant.end(), autre), avant.end());
  ASSERT_EQ(Table(GenreTableClasse)->Detruire(autre), nullptr);
  const std::span<const std::uint32_t> classes = source.RessourcesDuGenre(GenreMoteurClasse);
  EXPECT_EQ(std::find(classes.begin(), classes.end(), autre), classes.end());
  EXPECT_EQ(classes.back(), derniere);

  // The calculation byte of a part, written and read back; the lists of parts kept.
  const std::uint32_t* parties = source.PartiesDeClasse(classe).data();
  std::vector<std::uint32_t> tampon;
  const std::uint32_t* soeursDeC = source.PartiesSoeursNonLiees(partieC, tampon).data();
  source.EcrireMarqueCalcul(partieA, 2);
  EXPECT_EQ(source.MarqueCalcul(partieA), 2u);
  EXPECT_EQ(source.PartiesDeClasse(classe).data(), parties);
  EXPECT_EQ(source.PartiesSoeursNonLiees(partieC, tampon).data(), soeursDeC);
}

// A course's mask over a base, built again after each write of the course's relations (one
// added, its weeks written, it deleted) with the same mask: the relations it describes are
// those of the table at each construction, never those kept from the construction before.
TEST_F(MoteurBaseEssai, LeMasqueDUnCoursSuitLesEcrituresDeSesRelations) {
  TSourceCoursBase source(base);
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  TMasqueCours m;
  // The resources present on the course's first step of the week.
  auto presents = [&](std::int32_t semaine) {
    m.Construire(source, c, 0, 0, 0, 0, false, MotAnnee);
    return m.Presence(semaine, 0);
  };
  ASSERT_EQ(presents(7), 1);
  ASSERT_EQ(presents(20), 1);
  const std::uint32_t relation = AjouterRelation(c, GenreSalle, salle, Semaines(5, 9));
  EXPECT_EQ(presents(7), 2);
  EXPECT_EQ(presents(20), 1);
  void* table = TRelationCoursRessource::Table(base)->Curseur();
  TypeRelationCoursRessource lue;
  ASSERT_TRUE(TypeQo::LireArticle(table, relation, &lue));
  lue.DomaineRelation = Semaines(18, 22);
  ASSERT_TRUE(TypeQo::Modifier(table, relation, &lue));
  EXPECT_EQ(presents(7), 1);
  EXPECT_EQ(presents(20), 2);
  ASSERT_TRUE(TypeQo::Supprimer(table, relation));
  EXPECT_EQ(presents(20), 1);
}

// The course operations read a father's mask through the base's engine: a father of six
// steps whose child with a teacher takes its first three shrinks, from its end, down to them;
// with the engine taken down every step reads as free again. Masks a caller installed stay.
TEST_F(MoteurBaseEssai, LaDureeMinimaleDUnPereSuitLeMasqueDuMoteur) {
  grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), TDH::Intervalle(1, 26), TDH::Intervalle(27, 52)};
  TypeCours m = Modele(2, 6);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  TypeCours fils = Modele(0, 3);
  fils.Parente = PC_CoursFils;
  fils.CoursPere = pere;
  const std::uint32_t numeroFils = CreerCours(fils);
  AjouterRelation(numeroFils, GenreProfesseur, prof);
  const auto dureeMinimale = [&] {
    EXPECT_TRUE(TCours::Table(base)->AllerA(pere));
    TOptionsDureeExtensible o;
    o.Direction = -1;
    return DureeExtensible(contexte, 0, o);
  };
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  ASSERT_NE(MasquesCours(contexte, 0), nullptr);
  const TDH annee = Semaines(1, 52);
  EXPECT_EQ(MasquesCours(contexte, 0)->SemainesDuPas(pere, annee, 2) & annee, annee);
  EXPECT_TRUE((MasquesCours(contexte, 0)->SemainesDuPas(pere, annee, 3) & annee).EstVide());
  EXPECT_EQ(dureeMinimale(), 3u);
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(MasquesCours(contexte, 0), nullptr);
  EXPECT_EQ(dureeMinimale(), 1u);

  struct TMasquesPropres : IMasquesCours {
    TDH SemainesDuPas(std::uint32_t, const TDH& semaines, std::uint32_t) override { return semaines; }
  } propres;
  InstallerMasquesCours(contexte, 0, &propres);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  EXPECT_EQ(MasquesCours(contexte, 0), &propres);
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(MasquesCours(contexte, 0), &propres);
  InstallerMasquesCours(contexte, 0, nullptr);
}

// A room's group as the room relations give it after each change of them, whichever of the
// source's room lists is asked first after the change; the empty number and a number beyond
// the groups held at the rooms' numbers have none.
TEST_F(MoteurBaseEssai, LeGroupeDUneSalleSuitLesRelationsDesSalles) {
  TSourceCoursBase source(base);
  const std::uint32_t seule = AjouterRessource(GenreSalle);
  const std::uint32_t autreGroupe = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  const auto groupes = [&] {
    return std::vector{source.GroupeDeSalle(salle), source.GroupeDeSalle(seule), source.GroupeDeSalle(0),
                       source.GroupeDeSalle(1u << 22)};
  };
  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(groupes(), (V{groupeSalles, 0, 0, 0}));
  EXPECT_EQ(groupes(), (V{groupeSalles, 0, 0, 0}));

  // The lone room joins the other group: the group's rooms asked first.
  TypeRelationSalles membre;
  membre.NumeroGroupe = autreGroupe;
  membre.NumeroSalle = seule;
  membre.Priorite = 1;
  const std::uint32_t relation = Ajouter(GenreRelationSalles, &membre);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(V(source.SallesDuGroupe(autreGroupe).begin(), source.SallesDuGroupe(autreGroupe).end()), V{seule});
  EXPECT_EQ(groupes(), (V{groupeSalles, autreGroupe, 0, 0}));

  // Its relation written to name the first group, the group's rooms asked first again.
  void* table = TRelationSalles::Table(base)->Curseur();
  TypeRelationSalles lue;
  ASSERT_TRUE(TypeQo::LireArticle(table, relation, &lue));
  lue.NumeroGroupe = groupeSalles;
  ASSERT_TRUE(TypeQo::Modifier(table, relation, &lue));
  EXPECT_EQ(source.SallesDuGroupe(groupeSalles).size(), 2u);
  EXPECT_EQ(groupes(), (V{groupeSalles, groupeSalles, 0, 0}));

  // Its relation deleted, the groups asked first.
  ASSERT_TRUE(TypeQo::Supprimer(table, relation));
  EXPECT_EQ(groupes(), (V{groupeSalles, 0, 0, 0}));
  EXPECT_EQ(V(source.SallesDuGroupe(groupeSalles).begin(), source.SallesDuGroupe(groupeSalles).end()), V{salle});
}

// A group's rooms as a new source derives them from the room relations, asked twice after each
// change of them (the second time from the rooms kept at the group's number), whichever of the
// source's room lists is asked first after the change: a group among the rooms of another, a
// room that is no group, the empty number and a number beyond the rooms kept.
TEST_F(MoteurBaseEssai, LesSallesGardeesDUnGroupeSuiventLesRelationsDesSalles) {
  TSourceCoursBase source(base);
  const std::uint32_t seule = AjouterRessource(GenreSalle);
  const std::uint32_t autreGroupe = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  using V = std::vector<std::uint32_t>;
  const auto listes = [&](TSourceCoursBase& s) {
    std::vector<V> l;
    for (const std::uint32_t g : {groupeSalles, autreGroupe, seule, salle, 0u, 1u << 22}) {
      const std::span<const std::uint32_t> salles = s.SallesDuGroupe(g);
      l.emplace_back(salles.begin(), salles.end());
    }
    return l;
  };
  const auto commeUneSourceNeuve = [&] {
    TSourceCoursBase neuve(base);
    const std::vector<V> attendues = listes(neuve);
    EXPECT_EQ(listes(source), attendues);
    EXPECT_EQ(listes(source), attendues);
    return attendues;
  };
  EXPECT_EQ(commeUneSourceNeuve()[0], V{salle});
  const auto membre = [&](std::uint32_t groupe, std::uint32_t s) {
    TypeRelationSalles r;
    r.NumeroGroupe = groupe;
    r.NumeroSalle = s;
    r.Priorite = 1;
    return Ajouter(GenreRelationSalles, &r);
  };

  // The other group joins the first: the groups asked first.
  ASSERT_NE(membre(groupeSalles, autreGroupe), 0u);
  EXPECT_EQ(source.GroupeDeSalle(autreGroupe), TSourceCoursBase(base).GroupeDeSalle(autreGroupe));
  EXPECT_EQ(commeUneSourceNeuve()[0], (V{salle, autreGroupe}));

  // The lone room joins the other group: the group's rooms asked first.
  const std::uint32_t relation = membre(autreGroupe, seule);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(commeUneSourceNeuve()[1], V{seule});

  // Its relation deleted, the groups asked first.
  ASSERT_TRUE(TypeQo::Supprimer(TRelationSalles::Table(base)->Curseur(), relation));
  EXPECT_EQ(source.GroupeDeSalle(seule), 0u);
  EXPECT_EQ(commeUneSourceNeuve()[1], V{});
}

TEST_F(MoteurBaseEssai, DisponibilitesEtGrilleDeLaBase) {
  // A hard unavailability of the teacher on weeks 2 and 3, places 4 to 6.
  TypeDisponibilite dispo = InitialiserDisponibilite();
  dispo.GenreArticle = GA_Professeur;
  dispo.NumeroArticle = prof;
  dispo.PlaceDebut = 4;
  dispo.PlaceFin = 6;
  dispo.GenreDisponibilite = GD_IndisponibiliteDure;
  dispo.DomaineDisponibilite = Semaines(2, 3);
  Ajouter(GenreDisponibilite, &dispo);
  TSourceCoursBase source(base);
  TZoKAnnuelRessource annuel(source, false, 20, &source);
  annuel.Remplir(GenreMoteurProfesseur, prof, false, MotAnnee, 0, false);
  for (std::uint32_t p = 0; p < 20; ++p)
    for (std::int32_t s : {0, 1, 2, 3}) {
      const bool marquee = p >= 4 && p <= 6 && s != 1;
      EXPECT_EQ(annuel.IndicateursCase(s, p), marquee ? 1u << 30 : 0u) << s << " " << p;
    }

  // The base's grid, its free half-days and its holidays reach the engine's settings.
  grille.Valeur.DemiJourneeOuvree[1][1] = false;
  grille.Valeur.SemainesFeriees = Semaines(8, 9);
  TParametresGrilleMoteur p;
  ASSERT_TRUE(LireParametresMoteur(contexte, 0, p));
  EXPECT_EQ(p.Dimensions.NombreJours, 2u);
  EXPECT_EQ(p.Dimensions.PlacesParJour, 10u);
  EXPECT_EQ(p.SemainesFeriees, MotDe(Semaines(8, 9)));
  EXPECT_EQ(PlacesDemiJourneesLibres(p), 5u);
  EXPECT_TRUE(PlaceDansDemiJourneeLibre(p, 15));
  EXPECT_FALSE(PlaceDansDemiJourneeLibre(p, 14));

  // A grid of 300 steps a day is refused, with its reason, and no engine is made.
  grille.Valeur = GrilleEssai(5, 300, {0});
  std::string erreur;
  EXPECT_EQ(InstallerMoteurBase(contexte, 0, &erreur), nullptr);
  EXPECT_FALSE(erreur.empty());
  EXPECT_EQ(ContexteEvaluation(contexte, 0), nullptr);
  EXPECT_EQ(InstallerMoteurBase(contexte, 3, &erreur), nullptr);
}

TEST_F(MoteurBaseEssai, LesCoursExtraitsRetrouventLeurGroupeDeSalles) {
  // A room of two courses at once joins the group, which then takes three.
  const std::uint32_t partagee = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  TypeRelationSalles membre;
  membre.NumeroGroupe = groupeSalles;
  membre.NumeroSalle = partagee;
  membre.Priorite = 2;
  Ajouter(GenreRelationSalles, &membre);
  ASSERT_TRUE(TAccesSalles::Table(base)->AllerA(groupeSalles));
  TResultatParCode* resultat = nullptr;
  ASSERT_TRUE(ModifierNombreDOccurencesSalle(base, 3, &resultat)) << TexteResultat(resultat);
  // Extracted courses of the room and of the room of two occurrences, a course not extracted.
  const auto extrait = [&](std::uint32_t s, bool oui) {
    const std::uint32_t c = Cours(1, {{GenreSalle, s}});
    TypeCours article = Lire(c);
    article.EstExtrait = oui ? 1 : 0;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &article));
    return c;
  };
  const std::uint32_t rendu = extrait(salle, true), garde = extrait(salle, false), partage = extrait(partagee, true);
  TSourceCoursBase source(base);
  const std::uint32_t salles[] = {salle, partagee, 99};  // 99: no room
  EXPECT_EQ(RetablirGroupesDeSalles(contexte, 0, source, salles), 1u);
  const auto sallesDe = [&](std::uint32_t c) {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreSalle, TDH::AnneeEntiere());
  };
  EXPECT_EQ(sallesDe(rendu), std::vector{groupeSalles});
  EXPECT_EQ(sallesDe(garde), std::vector{salle});
  EXPECT_EQ(sallesDe(partage), std::vector{partagee});
}

TEST_F(MoteurBaseEssai, LesSallesLisentLOccupationDuMoteur) {
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  // Rooms and a group of two courses at once with one member, made through the room orders;
  // courses placed through the facade: the member's and the group's at place 4, the room's
  // that would join there too.
  const std::uint32_t groupeG = SalleParOrdres("G", 2), membre = SalleParOrdres("M", 1), r = SalleParOrdres("R", 1);
  MembreParOrdre(groupeG, membre);
  const TDH annee = Semaines(1, 52);
  const std::uint32_t duMembre = Cours(1, {{GenreSalle, membre}}), duGroupe = Cours(1, {{GenreSalle, groupeG}});
  const std::uint32_t deR = Cours(1, {{GenreSalle, r}});
  Placer(duMembre, 4, annee);
  Placer(duGroupe, 4, annee);
  Placer(deR, 4, annee);
  const std::uint32_t site = TAccesSalles::GetSite(base, groupeG);
  const auto rattacher = [&] {
    std::uint32_t raisons = 0;
    (void)TRelationSalles::VerifierRattachement(base, groupeG, r, 0, true, nullptr, &raisons, 2, site);
    return raisons;
  };
  // The group holds two courses at place 4 (its own and its member's): a third does not fit.
  EXPECT_EQ(rattacher(), RR_Cours);
  // The group's course moved: the occupancy read follows the base.
  Placer(duGroupe, 6, annee);
  EXPECT_EQ(rattacher(), 0u);
  // The group's unavailabilities (marks 29 and 30) carry the room's over places 10 to 12, not
  // at 13; a course of the room where the group is unavailable does not fit.
  Indisponible(groupeG, 10, 11, GD_IndisponibiliteSouple);
  Indisponible(groupeG, 12, 12, GD_IndisponibiliteDure);
  Indisponible(r, 10, 12, GD_IndisponibiliteDure);
  EXPECT_EQ(rattacher(), 0u);
  Indisponible(r, 13, 13, GD_IndisponibiliteSouple);
  EXPECT_EQ(rattacher(), RR_Indisponibilite);
  Placer(deR, 11, annee);
  EXPECT_EQ(rattacher(), RR_Indisponibilite | RR_Cours);

  // A group of three courses at once holding, with its two members, three courses at place 2
  // on weeks 1 to 10: it cannot take fewer than three.
  const std::uint32_t h = SalleParOrdres("H", 3), h1 = SalleParOrdres("H1", 1), h2 = SalleParOrdres("H2", 1);
  MembreParOrdre(h, h1);
  MembreParOrdre(h, h2);
  Placer(Cours(1, {{GenreSalle, h}}), 2, annee);
  Placer(Cours(1, {{GenreSalle, h1}}), 2, annee);
  Placer(Cours(1, {{GenreSalle, h2}}), 2, Semaines(1, 10));
  std::uint32_t borne = 0;
  std::string texte;
  EXPECT_EQ(TAccesSalles::VerifierNombreDOccurences(base, h, 2, borne, texte), 7u);
  EXPECT_EQ(borne, 3u);
  ASSERT_TRUE(TAccesSalles::Table(base)->AllerA(h));
  TResultatParCode* refus = nullptr;
  EXPECT_FALSE(ModifierNombreDOccurencesSalle(base, 2, &refus));
  ASSERT_NE(refus, nullptr);
  EXPECT_EQ(refus->GetCodeSecondaire(), 4u);
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(base, h), 3u);

  // The engine freed, the room kind reads no occupancy again.
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(TAccesSalles::VerifierNombreDOccurences(base, h, 2, borne, texte), 4u);
  EXPECT_EQ(rattacher(), RR_Indisponibilite);
}

namespace {
// Services of the rooms installed before the engine: violations for one room, occupancy
// reads the engine must answer in their place.
class TServicesSallesAvantMoteur : public IServicesSalles {
 public:
  std::uint32_t AvecViolations = 0;
  std::vector<std::uint32_t> RelationsSessionRencontreDeSalle(std::uint32_t) override { return {}; }
  TResultat* ModifierSalleRelationSessionRencontre(std::uint32_t, std::uint32_t, std::uint8_t) override {
    return nullptr;
  }
  TResultat* SupprimerRelationsSessionRencontre(const std::vector<std::uint32_t>&, std::uint8_t) override {
    return nullptr;
  }
  std::vector<std::uint32_t> ProfesseursEnSession(std::uint32_t, std::uint32_t) override { return {}; }
  bool ViolationsDeSalle(std::uint32_t s) override { return s == AvecViolations; }
  TResultat* SupprimerViolationsDeSalle(std::uint32_t) override { return nullptr; }
  std::uint32_t PicOccupation(std::uint32_t, const TypeDomaineHebdomadaire&) override { return 99; }
  std::uint32_t CompteOccupation(std::uint32_t, std::uint32_t, std::uint32_t) override { return 99; }
  bool MarqueOccupation(std::uint32_t, std::uint32_t, std::uint32_t) override { return true; }
};
}  // namespace

TEST_F(MoteurBaseEssai, LesServicesDesSallesDejaInstallesSontRelayes) {
  IServicesSalles* propres = ServicesSalles(contexte, 0);
  ASSERT_NE(propres, nullptr);
  TServicesSallesAvantMoteur avant;
  avant.AvecViolations = salle;
  InstallerServicesSalles(contexte, 0, &avant);
  // Installed twice: the second engine passes on to the same services, never to the first.
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  IServicesSalles* moteur = ServicesSalles(contexte, 0);
  ASSERT_NE(moteur, &avant);
  EXPECT_EQ(TAccesSalles::Utilisations(base, salle, US_Violations), std::uint32_t{US_Violations});
  EXPECT_EQ(TAccesSalles::Utilisations(base, groupeSalles, US_Violations), 0u);
  EXPECT_EQ(moteur->PicOccupation(salle, TDH::AnneeEntiere()), 0u);
  EXPECT_EQ(moteur->CompteOccupation(salle, 3, 4), 0u);
  EXPECT_FALSE(moteur->MarqueOccupation(salle, 3, 4));
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(ServicesSalles(contexte, 0), &avant);
  // Without services of a caller's, the room kind's own come back.
  InstallerServicesSalles(contexte, 0, nullptr);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  EXPECT_NE(ServicesSalles(contexte, 0), propres);
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(ServicesSalles(contexte, 0), propres);
}

TEST_F(MoteurBaseEssai, LOccupationAnnuelleDesVerificationsEstCelleDuMoteur) {
  const std::uint32_t place = Cours(2, {{GenreProfesseur, prof}});
  Placer(place, 3, Semaines(1, 52));
  const std::uint32_t autre = Cours(1, {});
  EXPECT_EQ(OccupationRessources(contexte, 0), nullptr);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  ASSERT_NE(OccupationRessources(contexte, 0), nullptr);
  const TDH annee = TDH::AnneeEntiere();
  EXPECT_FALSE(RessourceLibrePourCours(base, autre, GenreProfesseur, prof, PS_SemaineAB, false, 0, annee, 1, 4));
  EXPECT_TRUE(RessourceLibrePourCours(base, autre, GenreProfesseur, prof, PS_SemaineAB, false, place, annee, 1, 4));
  EXPECT_TRUE(RessourceLibrePourCours(base, autre, GenreProfesseur, prof, PS_SemaineAB, false, 0, annee, 1, 8));
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(OccupationRessources(contexte, 0), nullptr);
}

// The occupation of a father's steps is the engine's own, read through the course mask: the
// service installed before it is not asked, and a course that is no child leaves every step free.
TEST_F(MoteurBaseEssai, LOccupationDesPasDUnPereEstCelleDuMoteur) {
  struct TAncienne : IOccupationRessources {
    std::vector<std::uint32_t> OccupationAnnuelle(std::uint8_t, std::uint32_t, bool, const TDH&, std::uint32_t) override {
      return {};
    }
    void OccupationFilsDuPere(std::uint32_t, std::vector<std::uint32_t>& a, std::vector<std::uint32_t>& b) override {
      a = {1, 0};
      b = {0, 2};
    }
  } ancienne;
  for (const bool avecAncienne : {false, true}) {
    InstallerOccupationRessources(contexte, 0, avecAncienne ? &ancienne : nullptr);
    ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
    IOccupationRessources* moteur = OccupationRessources(contexte, 0);
    ASSERT_NE(moteur, &ancienne);
    std::vector<std::uint32_t> a(2, 0), b(2, 0);
    moteur->OccupationFilsDuPere(Cours(1, {}), a, b);
    EXPECT_EQ(a, (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(b, (std::vector<std::uint32_t>{0, 0}));
    LibererMoteurBase(contexte, 0);
    EXPECT_EQ(OccupationRessources(contexte, 0), avecAncienne ? &ancienne : nullptr);
    InstallerOccupationRessources(contexte, 0, nullptr);
  }
}

TEST_F(MoteurBaseEssai, LesFormesCourantesLisentLaTableDuGenre) {
  // A second member of the group; a course placed in it, one left unplaced.
  const std::uint32_t autre = AjouterRessource(GenreSalle);
  TypeRelationSalles relation;
  relation.NumeroGroupe = groupeSalles;
  relation.NumeroSalle = autre;
  relation.Priorite = 2;
  Ajouter(GenreRelationSalles, &relation);
  const std::uint32_t place = Cours(2, {{GenreSalle, autre}, {GenreProfesseur, prof}});
  const std::uint32_t enAttente = Cours(1, {{GenreSalle, autre}});
  Placer(place, 3, Semaines(1, 52));
  TSourceCoursBase source(base);
  // Walking the group's members, the room table on each: the course is in the second.
  std::vector<std::uint32_t> vues;
  const auto trouver = [&](std::uint32_t cours) {
    vues.clear();
    return TRelationSalles::PourChaqueMembre(base, groupeSalles, MS_Simples, [&](std::uint32_t, std::uint32_t s) {
      vues.push_back(s);
      return CoursPlaceDansSalle(source, cours);
    });
  };
  EXPECT_TRUE(trouver(place));
  EXPECT_EQ(vues, (std::vector{salle, autre}));
  EXPECT_FALSE(trouver(enAttente));
  // The room table left on a room, the teacher table on the teacher.
  ASSERT_TRUE(TAccesSalles::Table(base)->AllerA(autre));
  ASSERT_TRUE(TableRessources(base, GenreProfesseur)->AllerA(prof));
  EXPECT_EQ(source.RessourceCourante(GenreMoteurSalle), autre);
  EXPECT_EQ(source.RessourceCourante(7), 0u);
  EXPECT_EQ(OccupationMaxSalleCourante(source, 20, MotAnnee), 1u);
  TZoKAnnuelRessource annuel(source, false, 20, &source);
  annuel.RemplirCourante(GenreMoteurProfesseur, false, MotAnnee, 0);
  EXPECT_EQ(annuel.Ressource(), prof);
  EXPECT_EQ(annuel.ValeurCase(5, 4), place);
  TParametresGrilleMoteur p;
  ASSERT_TRUE(LireParametresMoteur(contexte, 0, p));
  // Two places a week over the twenty of the grid.
  EXPECT_EQ(TauxOccupationCourant(source, &source, p, GenreMoteurProfesseur), 10);
}

namespace {
class EcoleDansBaseEssai : public BaseRelationsEssai {};
}  // namespace

// The generated school written into a base is one the room kinds accept: its rooms on the
// school's sites, its room groups taking their rooms' courses at once.
TEST_F(EcoleDansBaseEssai, LesSallesDeLEcoleSontCellesDUneVraieBase) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 7, 20);
  essai::TCorrespondancesEcole correspondances;
  ASSERT_TRUE(essai::EcrireEcoleDansBase(g.Ecole, base, correspondances));
  ASSERT_EQ(correspondances.Sites.size(), 2u);
  TSourceCoursBase source(base);
  for (std::uint32_t s = 1; s <= g.Ecole.NombreRessources(GenreMoteurSalle); ++s) {
    const std::uint32_t n = correspondances.Ressource(GenreMoteurSalle, s);
    EXPECT_EQ(source.SiteDeSalle(n), correspondances.Sites.at(g.Ecole.SiteDeSalle(s))) << s;
    EXPECT_EQ(source.NombreSimultane(GenreMoteurSalle, n), g.Ecole.NombreSimultane(GenreMoteurSalle, s)) << s;
  }
  for (TNetGenre* table : {TAccesSalles::Table(base), TRelationSalles::Table(base)}) {
    auto options = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
    TErreur* e = table->Verifier(options.get());
    EXPECT_EQ(e, nullptr) << e->Message();
    Liberer(e);
  }
}

// The school written twice from one seed, each time into a new base at the same time, gives
// the same records.
TEST_F(EcoleDansBaseEssai, UneGraineDonneToujoursLaMemeBase) {
  std::vector<std::uint8_t> premiere;
  for (int fois = 0; fois < 2; ++fois) {
    if (fois == 1) {
      TearDown();
      SetUp();
    }
    // The orders stamp what they change with the context's time: one fixed time for both.
    ASSERT_NE(base->Contexte(), nullptr);
    base->Contexte()->DefinirHorloge([] { return 46375.5; });
    essai::TEcoleGeneree g;
    essai::GenererEcole(g, 7, 40);
    essai::TCorrespondancesEcole correspondances;
    ASSERT_TRUE(essai::EcrireEcoleDansBase(g.Ecole, base, correspondances));
    const std::vector<std::uint8_t> octets = InstantaneGenres(base);
    if (fois == 0) premiere = octets;
    else EXPECT_EQ(octets, premiere);
  }
}

// A course of the generated school is one the timetable rewrites: placed through the facade,
// its record holds the new place, its references unchanged and valid.
TEST_F(EcoleDansBaseEssai, UnCoursDeLEcoleSePlaceDansLaBase) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 7, 20);
  essai::TCorrespondancesEcole correspondances;
  ASSERT_TRUE(essai::EcrireEcoleDansBase(g.Ecole, base, correspondances));
  const std::uint32_t c = correspondances.Cours.front();
  TGrilleFixe grille;
  grille.Valeur = GrilleEssai(30, 10, {0, 1});
  ServicesParametres(contexte, 0).Grille = &grille;
  TFauxMoteur moteur;
  moteur.Base = base;
  InstallerServicesMoteur(contexte, 0, &moteur);
  TFausseFacadeEdt facade;
  ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
  const TypeCours avant = Lire(c);
  const std::pair<const char*, std::uint32_t> references[] = {{"MATIERE", avant.Matiere},
                                                               {"DISCIPLINE", avant.Discipline},
                                                               {"PONDERATION", avant.Ponderation},
                                                               {"ALTERNANCE", avant.Alternance},
                                                               {"MODALITE", avant.Modalite}};
  for (const auto& [genre, numero] : references) EXPECT_TRUE(numero != 0 && ExisteDansGenre(base, genre, numero)) << genre;
  const std::uint32_t place = avant.Place == 3 ? 4 : 3;
  const TypeRefusPlacement refus =
      PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), c, place, PS_SemaineAB, TDH::AnneeEntiere(), 0, 0);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  const TypeCours apres = Lire(c);
  EXPECT_EQ(apres.Place, place);
  EXPECT_EQ(apres.Matiere, avant.Matiere);
  EXPECT_EQ(apres.Ponderation, avant.Ponderation);
  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
  InstallerServicesMoteur(contexte, 0, nullptr);
  ServicesParametres(contexte, 0).Grille = nullptr;
}

namespace {

// The rules of each group of a set.
std::array<std::size_t, NombreGroupesContraintes> moteurBaseTailles(const TJeuDeContraintesCours& jeu) {
  std::array<std::size_t, NombreGroupesContraintes> tailles{};
  for (std::uint32_t g = 0; g < NombreGroupesContraintes; ++g) tailles[g] = jeu.Groupe(g).size();
  return tailles;
}

}  // namespace

// Both sets of the base hold the rules of the catalogue less their filter's, and the base's
// engine holds one softening set bound to the base and one violation manager, made again with
// a new engine; a rebuild asked by an older base is made when the engine is installed.
TEST_F(MoteurBaseEssai, LesJeuxLesAssouplissementsEtLeGestionnaireDeLaBase) {
  std::string erreur;
  for (int fois = 0; fois < 2; ++fois) {
    TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    EXPECT_EQ(moteurBaseTailles(moteurBase->JeuAnnuel()), (std::array<std::size_t, 5>{2, 2, 4, 12, 1}));
    EXPECT_EQ(moteurBaseTailles(moteurBase->JeuParSemaine()), (std::array<std::size_t, 5>{2, 3, 4, 13, 1}));
    for (std::uint32_t g = 0; g < NombreGroupesContraintes; ++g) {
      for (const auto& regle : moteurBase->JeuAnnuel().Groupe(g))
        EXPECT_TRUE((regle->Diagnostics() & TypeDiagnostics::Intervalle(55, 61)).Bits == 0) << g;
      for (const auto& regle : moteurBase->JeuParSemaine().Groupe(g))
        EXPECT_FALSE((regle->Diagnostics() - TypeDiagnostics::De({0, 3})).Bits == 0) << g;
    }
    ASSERT_NE(moteurBase->Assouplissements(), nullptr);
    EXPECT_EQ(moteurBase->Assouplissements()->Nombre(), 11u);
    EXPECT_EQ(moteurBase->Assouplissements()->NumeroBase(), 0);
    ASSERT_NE(moteurBase->GestionViolations(), nullptr);
    EXPECT_FALSE(moteurBase->GestionViolations()->EstActif());
  }
  DemanderReconstructionViolations(contexte, 0);
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  EXPECT_TRUE(moteurBase->GestionViolations()->EstActif());
  EXPECT_NE(NumeroViolationParDefaut(base), 0u);
  EXPECT_FALSE(ReconstructionViolationsDemandee(contexte, 0));
}

// The order that switches violation tracking: on, a second switching on that changes nothing,
// off, a rebuild; without the base's engine it names nothing.
TEST_F(MoteurBaseEssai, LOrdreQuiActiveLesViolations) {
  const auto executer = [&](std::uint8_t action) {
    TPossede<TOrdreActiverViolations> ordre = CreerPossede<TOrdreActiverViolations>(&contexte, 0, action);
    TResultat* r = ordre->Executer();
    const bool ok = r == nullptr;
    Liberer(r);
    return ok;
  };
  EXPECT_FALSE(executer(0));  // no engine installed yet
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  EXPECT_TRUE(executer(0));
  EXPECT_TRUE(moteurBase->GestionViolations()->EstActif());
  const std::uint32_t parDefaut = NumeroViolationParDefaut(base);
  EXPECT_TRUE(executer(0));
  EXPECT_EQ(NumeroViolationParDefaut(base), parDefaut);
  EXPECT_TRUE(executer(1));
  EXPECT_FALSE(moteurBase->GestionViolations()->EstActif());
  EXPECT_TRUE(executer(2));
  EXPECT_TRUE(moteurBase->GestionViolations()->EstActif());
}

namespace {

TVersionLogiciel moteurBaseVersion11() { return TVersionLogiciel::Nouvelle("ZOK", 11, 9, 9, 0); }

// A base that writes the header of version 11.9.
class MoteurBaseZoK11 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return moteurBaseVersion11(); }
};

}  // namespace

// The softenings changed through their orders are in the settings record: saved with the
// base and read back by the next engine of the reopened base.
TEST_F(MoteurBaseEssai, LesAssouplissementsSontEnregistresAvecLaBase) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  EXPECT_TRUE(base->Infos().BlocAssouplissements.empty());  // a new base stores none
  TJeuDAssouplissements& jeu = *moteurBase->Assouplissements();
  jeu.AssouplissementNo(2)->SetActif(true);  // 1 allowed, standard threshold
  jeu.AssouplissementNo(0)->SetNbViolationsAutoriseesParRessource(4);
  jeu.AssouplissementNo(3)->SetSeuilPlus(3, 2);
  jeu.DefinirNbMaxContraintesAssoupliesParRessource(5);
  std::array<std::uint8_t, TailleBlocAssouplissements> attendu{};
  jeu.EcrireBloc(attendu);
  EXPECT_EQ(base->Infos().BlocAssouplissements, std::vector<std::uint8_t>(attendu.begin(), attendu.end()));
  LibererMoteurBase(contexte, 0);

  Rouvrir();
  moteur.Base = base;
  moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  const TJeuDAssouplissements& relu = *moteurBase->Assouplissements();
  std::array<std::uint8_t, TailleBlocAssouplissements> lu{};
  relu.EcrireBloc(lu);
  EXPECT_EQ(lu, attendu);
  EXPECT_TRUE(relu.AssouplissementNo(2)->Actif());
  EXPECT_EQ(relu.AssouplissementNo(2)->NbViolationsAutoriseesParRessource(), 1);
  EXPECT_EQ(relu.AssouplissementNo(2)->Seuil(), relu.AssouplissementNo(2)->Declaration().SeuilStandard);
  EXPECT_EQ(relu.AssouplissementNo(0)->NbViolationsAutoriseesParRessource(), 4);
  EXPECT_EQ(relu.AssouplissementNo(3)->Seuil(0), 3);
  EXPECT_EQ(relu.AssouplissementNo(3)->Seuil(1), 2);
  EXPECT_EQ(relu.NbMaxContraintesAssoupliesParRessource(), 5u);
  EXPECT_FALSE(relu.AssouplissementNo(1)->Actif());
}

// A base of version 11 stores its block in the older numbering: the engine reads it converted
// and keeps it in the current layout, so that a second engine reads the same values.
TEST_F(MoteurBaseEssai, UneBaseDeVersion11LitSonBlocDAssouplissementsConverti) {
  Liberer(base);
  base = Creer<MoteurBaseZoK11>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  std::vector<std::uint8_t> ancien(TailleBlocAssouplissements, 0);
  std::fill_n(ancien.begin(), 7, std::uint8_t{0xFF});
  ancien[8] = 5;  // the guaranteed free time of the teachers, 12 today
  ancien[9] = 1;
  ancien[10] = 7;
  ancien[11] = 4;
  ancien[192] = 2;
  base->Infos().BlocAssouplissements = ancien;
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);

  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(moteurBaseVersion11());
  base->DeclarerTablesDe(RegistreGenresTables());
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  moteur.Base = base;
  EXPECT_EQ(base->Infos().BlocAssouplissements, ancien);
  for (int fois = 0; fois < 2; ++fois) {
    std::string erreur;
    TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    const TAssouplissement& plages = *moteurBase->Assouplissements()->AssouplissementNo(2);
    EXPECT_TRUE(plages.Actif()) << fois;
    EXPECT_EQ(plages.NbViolationsAutoriseesParRessource(), 7) << fois;
    EXPECT_EQ(plages.Seuil(), 4) << fois;
    EXPECT_EQ(moteurBase->Assouplissements()->NbMaxContraintesAssoupliesParRessource(), 2u) << fois;
    ASSERT_EQ(base->Infos().BlocAssouplissements.size(), TailleBlocAssouplissements);
    EXPECT_EQ(base->Infos().BlocAssouplissements[2 * 16 + 8], 12) << fois;  // its entry, in set order
  }
}

// The order that re-evaluates courses: refused while tracking is off and for a place given
// with several courses; one course taken from the place it left loses the contributions it no
// longer makes there, its request part travelling whole. The deletion of a course named by a
// violation switches tracking off.
TEST_F(MoteurBaseEssai, LOrdreQuiMetAJourLesViolations) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  Placer(c, 3, Semaines(1, 52));
  // "ok", "refus", "arguments" or "autre".
  const auto executer = [&](std::vector<std::uint32_t> cours, std::uint32_t place) {
    auto ordre = CreerPossede<TOrdreMettreAJourViolations>(&contexte, 0, std::move(cours), Semaines(1, 52), place);
    TResultat* r = ordre->Executer();
    const std::string quoi = r == nullptr                                         ? "ok"
                             : dynamic_cast<TErreurOperationRefusee*>(r) != nullptr ? "refus"
                             : dynamic_cast<TErreurArgumentsInvalides*>(r) != nullptr ? "arguments"
                                                                                      : "autre";
    Liberer(r);
    return quoi;
  };
  EXPECT_EQ(executer({c}, 3), "refus");
  TGestionViolationsBase& gestion = *moteurBase->GestionViolations();
  TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                   moteurBase->Assouplissements(), &gestion);
  ASSERT_TRUE(gestion.Activer(true, valeurs));
  EXPECT_EQ(executer({c, c}, 3), "arguments");

  TEnregistrementViolation e;
  e.Diagnostic = DiagMaximumHoraireRessourceJourneeAB;
  e.GenreRessource = GenreMoteurProfesseur;
  e.NumeroRessource = prof;
  e.GenreViolation = PlageJournee;
  e.Semaines = MotAnnee;
  e.PremierePlace = 0;
  e.NombrePlaces = 10;
  e.PlaceSituee = 3;
  const TViolationPotentielle p = CreerViolationPotentielle(e);
  ASSERT_TRUE(gestion.EnregistrerViolationPotentielle(c, MotAnnee, p, moteurBase->Assouplissements()));
  ASSERT_NE(gestion.ChercherViolation(p), 0u);
  // Not placed before: nothing to take off, and no rule of this base finds the violation again.
  EXPECT_EQ(executer({c}, TOrdreMettreAJourViolations::SansPlace), "ok");
  EXPECT_NE(gestion.ChercherViolation(p), 0u);
  EXPECT_EQ(executer({c}, 3), "ok");
  EXPECT_EQ(gestion.ChercherViolation(p), 0u);

  // Deleting a course that no violation names keeps tracking on; deleting one that a
  // violation names switches it off.
  ASSERT_TRUE(gestion.EnregistrerViolationPotentielle(c, MotAnnee, p, moteurBase->Assouplissements()));
  const std::uint32_t libre = Cours(1, {{GenreProfesseur, prof}});
  EXPECT_EQ(operationscours::SupprimerDependances(base, libre), nullptr);
  EXPECT_TRUE(gestion.EstActif());
  EXPECT_EQ(operationscours::SupprimerDependances(base, c), nullptr);
  EXPECT_FALSE(gestion.EstActif());
  EXPECT_EQ(TableViolations(base)->NombreArticles(), 0u);
  EXPECT_EQ(TableRelationsViolationCours(base)->NombreArticles(), 0u);

  auto ecrit = CreerPossede<TOrdreMettreAJourViolations>(&contexte, 0, std::vector<std::uint32_t>{c, 7},
                                                         Semaines(2, 3), 9);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ecrit->SerialiserModeRequete(f.get());
  auto g = CreerPossede<TFormatterOrdres>(
      new platform::TFluxMemoire(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()), &contexte, true);
  auto lu = CreerPossede<TOrdreMettreAJourViolations>();
  lu->DeserialiserModeRequete(g.get());
  EXPECT_EQ(lu->Cours, ecrit->Cours);
  EXPECT_EQ(lu->Semaines, Semaines(2, 3));
  EXPECT_EQ(lu->Place, 9u);
}

// The half-board settings changed while tracking is on rebuild the violations; unchanged
// settings, or tracking off, rebuild nothing.
TEST_F(MoteurBaseEssai, LesParametresDeDemiPensionChangesReconstruisentLesViolations) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  const TypeInfosBase avant = base->Infos();
  base->Infos().InterClasse[0] = 3;
  EXPECT_FALSE(ReconstruireSiParametresChanges(contexte, 0, avant));  // tracking off
  EXPECT_EQ(NumeroViolationParDefaut(base), 0u);
  TGestionViolationsBase& gestion = *moteurBase->GestionViolations();
  TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                   moteurBase->Assouplissements(), &gestion);
  ASSERT_TRUE(gestion.Activer(true, valeurs));
  // A violation no rule finds again goes with the rebuild.
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  Placer(c, 3, Semaines(1, 52));
  TEnregistrementViolation e;
  e.Diagnostic = DiagMaximumHoraireRessourceJourneeAB;
  e.GenreRessource = GenreMoteurProfesseur;
  e.NumeroRessource = prof;
  e.GenreViolation = PlageJournee;
  e.Semaines = MotAnnee;
  e.NombrePlaces = 10;
  e.PlaceSituee = 3;
  const TViolationPotentielle p = CreerViolationPotentielle(e);
  ASSERT_TRUE(gestion.EnregistrerViolationPotentielle(c, MotAnnee, p, moteurBase->Assouplissements()));
  EXPECT_FALSE(ReconstruireSiParametresChanges(contexte, 0, base->Infos()));
  EXPECT_NE(gestion.ChercherViolation(p), 0u);
  EXPECT_TRUE(ReconstruireSiParametresChanges(contexte, 0, avant));
  EXPECT_EQ(gestion.ChercherViolation(p), 0u);
  EXPECT_TRUE(gestion.EstActif());
}

// A save point taken switches tracking off on the working tables; restoring it brings the
// violations back and the manager finds its tables again.
TEST_F(MoteurBaseEssai, LesPointsDeSauvegardeDeLaBaseSuspendentLeSuiviDesViolations) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  TGestionViolationsBase& gestion = *moteurBase->GestionViolations();
  TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                   moteurBase->Assouplissements(), &gestion);
  ASSERT_TRUE(gestion.Activer(true, valeurs));
  const std::uint32_t parDefaut = NumeroViolationParDefaut(base);
  ASSERT_NE(parDefaut, 0u);
  TErreur* e = base->SauverTables();
  ASSERT_EQ(e, nullptr);
  EXPECT_FALSE(gestion.EstActif());
  EXPECT_EQ(NumeroViolationParDefaut(base), 0u);
  e = base->RestaurerTables(false);
  ASSERT_EQ(e, nullptr);
  EXPECT_EQ(NumeroViolationParDefaut(base), parDefaut);
  EXPECT_TRUE(gestion.EstActif());
}

TEST_F(MoteurBaseEssai, StatistiquesDesRessourcesDeLaBase) {
  // The teacher's courses at steps 0 and 3 of the first day: one gap every week counted.
  const std::uint32_t premier = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t second = Cours(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  Placer(premier, 0, Semaines(1, 52));
  Placer(second, 3, Semaines(1, 52));
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  TSourceStatistiquesBase source(*moteurBase, base);
  EXPECT_EQ(source.SemainesReference(), MotDe(ParametresEvaluation(base)->SemainesAnnee) & MotAnnee);
  EXPECT_FALSE(source.EstArticleVide(GenreMoteurProfesseur, prof));
  TStatistiquesMoteur stats;
  const TTotauxParGenre totaux = stats.CalculerToutesStatistiques(source);
  const TypeStatistiquesRessource s = stats.Globales()->Lire(GenreMoteurProfesseur, prof);
  EXPECT_GT(s.NombreSemaines, 0u);
  EXPECT_EQ(s.Nombre, s.NombreSemaines);
  EXPECT_EQ(totaux[GenreMoteurProfesseur][TotalCompteur0], s.Nombre);
  // The class and both its parts; groups and rooms are not computed.
  EXPECT_TRUE(stats.Globales()->Contient(GenreMoteurClasse, classe));
  EXPECT_EQ(stats.Globales()->Ressources(GenreMoteurPartie), (std::vector<std::uint32_t>{partieA, partieB}));
  EXPECT_EQ(totaux[GenreMoteurGroupe][TotalNombreRessources], 0);
}

namespace {

// The softening set of the engine of base 0 in its stored form.
std::array<std::uint8_t, TailleBlocAssouplissements> moteurBaseBlocDuJeu(TContexteEvaluation& moteurBase) {
  std::array<std::uint8_t, TailleBlocAssouplissements> bloc{};
  moteurBase.Assouplissements()->EcrireBloc(bloc);
  return bloc;
}

}  // namespace

// Softenings changed by order inside a transaction rolled back, or after a save point then
// restored, are as they were, stored block and set alike: on a base that stored no block yet
// (the standard set) and on one that stored its block.
TEST_F(MoteurBaseEssai, UneAnnulationRemetLesAssouplissementsEnMemoire) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  TJeuDAssouplissements& jeu = *moteurBase->Assouplissements();
  const auto changer = [&] {
    jeu.AssouplissementNo(2)->SetActif(!jeu.AssouplissementNo(2)->Actif());
    jeu.AssouplissementNo(3)->SetSeuilPlus(jeu.AssouplissementNo(3)->Seuil(0) + 1, 2);
    jeu.AssouplissementNo(0)->SetNbViolationsAutoriseesParRessource(6);
  };
  for (bool stocke : {false, true}) {
    if (stocke) jeu.AssouplissementNo(5)->SetActif(true);
    const std::vector<std::uint8_t> blocAvant = base->Infos().BlocAssouplissements;
    EXPECT_EQ(blocAvant.empty(), !stocke);
    const auto avant = moteurBaseBlocDuJeu(*moteurBase);
    const bool actifAvant = jeu.AssouplissementNo(2)->Actif();
    const std::uint8_t autoriseesAvant = jeu.AssouplissementNo(0)->NbViolationsAutoriseesParRessource();

    TNetTransaction* t = base->DebuterTransaction(false);
    changer();
    ASSERT_NE(moteurBaseBlocDuJeu(*moteurBase), avant) << stocke;
    t->Annuler();
    EXPECT_EQ(moteurBaseBlocDuJeu(*moteurBase), avant) << stocke;
    EXPECT_EQ(jeu.AssouplissementNo(2)->Actif(), actifAvant) << stocke;
    EXPECT_EQ(base->Infos().BlocAssouplissements, blocAvant) << stocke;

    ASSERT_EQ(base->SauverTables(), nullptr);
    changer();
    ASSERT_NE(moteurBaseBlocDuJeu(*moteurBase), avant) << stocke;
    ASSERT_EQ(base->RestaurerTables(false), nullptr);
    EXPECT_EQ(moteurBaseBlocDuJeu(*moteurBase), avant) << stocke;
    EXPECT_EQ(jeu.AssouplissementNo(0)->NbViolationsAutoriseesParRessource(), autoriseesAvant) << stocke;
    EXPECT_EQ(base->Infos().BlocAssouplissements, blocAvant) << stocke;
  }
}

// At a rollback the set follows the stored block whatever its length: one equal to the set's
// own leaves it; any other stored block clears the set, then a block of the layout's length
// or longer, written by this program, gives its entries; an empty block, or a shorter one
// that cannot be read, leaves the set cleared.
TEST_F(MoteurBaseEssai, LeJeuSAccordeAuBlocStockeQuelleQueSoitSaLongueur) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  TJeuDAssouplissements& jeu = *moteurBase->Assouplissements();
  jeu.AssouplissementNo(5)->SetActif(true);
  jeu.AssouplissementNo(1)->SetNbViolationsAutoriseesParRessource(3);
  const auto lu = moteurBaseBlocDuJeu(*moteurBase);
  const auto changer = [&] {
    jeu.AssouplissementNo(2)->SetActif(!jeu.AssouplissementNo(2)->Actif());
    jeu.AssouplissementNo(3)->SetSeuilPlus(jeu.AssouplissementNo(3)->Seuil(0) + 1, 2);
    jeu.AssouplissementNo(0)->SetNbViolationsAutoriseesParRessource(6);
  };
  changer();
  const auto change = moteurBaseBlocDuJeu(*moteurBase);
  ASSERT_NE(change, lu);
  std::vector<std::uint8_t> plusLong(lu.begin(), lu.end());
  plusLong.push_back(0x5A);
  struct Cas {
    const char* Nom;
    std::vector<std::uint8_t> Stocke;
    bool Actuel;
    enum { Garde, Relu, Efface } Attendu;
  };
  const std::vector<Cas> cas{
      {"the set's own", std::vector<std::uint8_t>(change.begin(), change.end()), true, Cas::Garde},
      {"another of the layout", std::vector<std::uint8_t>(lu.begin(), lu.end()), true, Cas::Relu},
      {"longer", plusLong, true, Cas::Relu},
      {"empty", {}, false, Cas::Efface},
      {"empty, flagged", {}, true, Cas::Efface},
      {"shorter", std::vector<std::uint8_t>(lu.begin(), lu.begin() + 100), true, Cas::Efface},
      {"shorter, not flagged", std::vector<std::uint8_t>(lu.begin(), lu.begin() + 100), false, Cas::Efface},
  };
  for (const Cas& c : cas) {
    // The set as changed, then the stored block of the case in place of what the orders wrote.
    base->Infos().BlocAssouplissements.assign(change.begin(), change.end());
    base->Infos().BlocAssouplissementsActuel = true;
    jeu.AccorderAuBlocDeLaBase();
    ASSERT_EQ(moteurBaseBlocDuJeu(*moteurBase), change) << c.Nom;
    base->Infos().BlocAssouplissements = c.Stocke;
    base->Infos().BlocAssouplissementsActuel = c.Actuel;

    jeu.AccorderAuBlocDeLaBase();
    if (c.Attendu == Cas::Garde) {
      EXPECT_EQ(moteurBaseBlocDuJeu(*moteurBase), change) << c.Nom;
    } else if (c.Attendu == Cas::Relu) {
      EXPECT_EQ(moteurBaseBlocDuJeu(*moteurBase), lu) << c.Nom;
    } else {
      for (std::size_t i = 0; i < jeu.Nombre(); ++i) {
        const TAssouplissement& a = *jeu.AssouplissementNo(i);
        EXPECT_FALSE(a.Actif()) << c.Nom << " " << i;
        EXPECT_EQ(a.NbViolationsAutoriseesParRessource(), 0) << c.Nom << " " << i;
        EXPECT_EQ(a.Seuil(0), 0) << c.Nom << " " << i;
        EXPECT_EQ(a.Seuil(1), 0) << c.Nom << " " << i;
      }
    }
    EXPECT_EQ(base->Infos().BlocAssouplissements, c.Stocke) << c.Nom;
  }
}

// A restore that keeps its save point treats the working tables as after taking one: tracking
// off again, the settings put back, and the save point still there for a later restore.
TEST_F(MoteurBaseEssai, UneRestaurationQuiGardeSaCopieLaisseLeSuiviSuspendu) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  TGestionViolationsBase& gestion = *moteurBase->GestionViolations();
  TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                   moteurBase->Assouplissements(), &gestion);
  ASSERT_TRUE(gestion.Activer(true, valeurs));
  const std::uint32_t parDefaut = NumeroViolationParDefaut(base);
  const std::uint8_t interClasse = base->Infos().InterClasse[0];
  ASSERT_EQ(base->SauverTables(), nullptr);
  base->Infos().InterClasse[0] = static_cast<std::uint8_t>(interClasse + 4);
  ASSERT_EQ(base->RestaurerTables(true), nullptr);
  EXPECT_FALSE(gestion.EstActif());
  EXPECT_EQ(base->Infos().InterClasse[0], interClasse);
  EXPECT_TRUE(base->GetTablesSauvees());
  base->Infos().InterClasse[0] = static_cast<std::uint8_t>(interClasse + 4);
  ASSERT_EQ(base->RestaurerTables(false), nullptr);
  EXPECT_TRUE(gestion.EstActif());
  EXPECT_EQ(NumeroViolationParDefaut(base), parDefaut);
  EXPECT_EQ(base->Infos().InterClasse[0], interClasse);
}

// A save point taken before the engine was installed has no settings put aside: its restore
// answers the hook's error, the tables restored all the same.
TEST_F(MoteurBaseEssai, UnCrochetEnEchecEstLaReponseDuPointDeSauvegarde) {
  ASSERT_EQ(base->SauverTables(), nullptr);
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  TErreur* e = base->RestaurerTables(false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "FaireSurAvantRestaurerBase");
  ASSERT_EQ(e->NombreResultats(), 1);
  EXPECT_EQ(e->Resultat(0)->Message(), "RestaurerInfosBase");
  EXPECT_FALSE(base->GetTablesSauvees());
  Liberer(e);
}

// The preparation of the main base: the objects of later subsystems made around it in their
// order, its engine installed, its step-time tables and grid labels allocated; prepared again,
// the former objects and engine are let go first (one of each at a time); before the base
// closes, everything is freed in the reverse order.
TEST_F(MoteurBaseEssai, LaPreparationDeLaBaseFaitEtDefaitSesObjets) {
  std::vector<std::string> journal;
  const auto objet = [&](MomentObjetParBase moment, std::string nom) {
    EnregistrerObjetParBase(contexte, {moment, [&journal, nom](TContexteApplication&, std::int32_t n) {
                                         journal.push_back("+" + nom + std::to_string(n));
                                       },
                                       [&journal, nom](TContexteApplication&, std::int32_t n) {
                                         journal.push_back("-" + nom + std::to_string(n));
                                       }});
  };
  objet(MomentObjetParBase::ApresPreparation, "poids");
  objet(MomentObjetParBase::BasePrincipale, "fiches");
  objet(MomentObjetParBase::AvantPreparation, "couleurs");
  std::string erreur;
  ASSERT_TRUE(PreparerInfosBase(contexte, 0, &erreur)) << erreur;
  EXPECT_EQ(journal, (std::vector<std::string>{"+couleurs0", "+fiches0", "+poids0"}));
  TContexteEvaluation* premier = ContexteEvaluation(contexte, 0);
  ASSERT_NE(premier, nullptr);
  EXPECT_NE(premier->GestionViolations(), nullptr);
  const TInfosBaseMoteur* infos = InfosBaseMoteur(contexte, 0);
  ASSERT_NE(infos, nullptr);
  EXPECT_TRUE(infos->Preparee);
  const std::uint32_t pas = GrilleDeNumero(contexte, 0).PasParJour;
  EXPECT_EQ(infos->TablesHorairesPas[0].size(), pas + 1);
  EXPECT_EQ(infos->TablesHorairesPas[1].size(), pas + 1);
  EXPECT_EQ(infos->LibellesGrille.size(), pas + 1);

  journal.clear();
  ASSERT_TRUE(PreparerInfosBase(contexte, 0, &erreur)) << erreur;
  EXPECT_EQ(journal, (std::vector<std::string>{"+couleurs0", "-fiches0", "+fiches0", "+poids0"}));
  EXPECT_NE(ContexteEvaluation(contexte, 0), nullptr);

  journal.clear();
  LibererToutesInfosBase(contexte, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"-poids0", "-couleurs0", "-fiches0"}));
  EXPECT_EQ(ContexteEvaluation(contexte, 0), nullptr);
  EXPECT_EQ(InfosBaseMoteur(contexte, 0), nullptr);
  LibererInfosBase(contexte, 0);  // nothing left to free
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_FALSE(PreparerInfosBase(contexte, 5, &erreur));
  EXPECT_NE(erreur.find("5"), std::string::npos);
}

// The positions of every table pushed and popped with the thread's last search status; the
// application's handling of its messages keeps the current base's positions, installed once.
TEST_F(MoteurBaseEssai, LesPositionsDeLaBaseEncadrentLeTraitementDesMessages) {
  TNetGenre* profs = Table(GenresRessourcesEssai[GenreProfesseur]);
  ASSERT_TRUE(profs->AllerA(prof));
  QoStatut = 7;
  EmpilerPositionsBase(base);
  TypeQo::Premier(profs->Curseur(), 0);
  QoStatut = 0;
  DepilerPositionsBase(base);
  EXPECT_EQ(TypeQo::ArticleCourant(profs->Curseur()), prof);
  EXPECT_EQ(QoStatut, 7);

  std::uint32_t appels = 0;
  DialoguesDonnees(contexte).TraiterMessagesEnAttente = [&] {
    ++appels;
    ASSERT_TRUE(TypeQo::Premier(profs->Curseur(), 0));
    (void)TypeQo::Suivant(profs->Curseur(), 0);
  };
  InstallerPositionsAutourDesMessages(contexte);
  InstallerPositionsAutourDesMessages(contexte);
  contexte.DefinirNumeroBaseCourante(0);
  TraiterMessagesEnAttenteDonnees(&contexte);
  EXPECT_EQ(appels, 1u);
  EXPECT_EQ(TypeQo::ArticleCourant(profs->Curseur()), prof);
  DialoguesDonnees(contexte).TraiterMessagesEnAttente = nullptr;
}

// After the base was loaded, the rebuild of violations an older file asked for is made.
TEST_F(MoteurBaseEssai, ApresLeChargementLesViolationsDemandeesSontReconstruites) {
  std::string erreur;
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  EXPECT_TRUE(FaireSurApresChargerBase(contexte, 0));
  EXPECT_FALSE(moteurBase->GestionViolations()->EstActif());
  DemanderReconstructionViolations(contexte, 0);
  EXPECT_TRUE(FaireSurApresChargerBase(contexte, 0));
  EXPECT_TRUE(moteurBase->GestionViolations()->EstActif());
  EXPECT_FALSE(ReconstructionViolationsDemandee(contexte, 0));
}

// The hook runs the conversion of an older base first; a step that raises fails the hook,
// the conversion rolled back, and the violations are not rebuilt.
TEST_F(MoteurBaseEssai, ApresLeChargementUneConversionEnEchecEchoue) {
  struct TEtapesEnEchec : IEtapesConversion {
    std::vector<TEtapeConversion> Vues;
    bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion&) override {
      Vues.push_back(etape);
      if (etape == TEtapeConversion::ReporterRessourcesSubstituees) throw std::runtime_error("échec");
      return false;
    }
  } etapes;
  InstallerEtapesConversion(contexte, 0, &etapes);
  TContexteEvaluation* moteurBase = InstallerMoteurBase(contexte, 0);
  ASSERT_NE(moteurBase, nullptr);
  DemanderReconstructionViolations(contexte, 0);
  base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 0));
  EXPECT_FALSE(FaireSurApresChargerBase(contexte, 0));
  EXPECT_TRUE(ReconstructionViolationsDemandee(contexte, 0));
  // The older tables' run came first (the students linked to their council classes).
  ASSERT_FALSE(etapes.Vues.empty());
  EXPECT_EQ(etapes.Vues.front(), TEtapeConversion::RelierElevesAuxClassesDeConseil);
  EXPECT_TRUE(BaseConvertie(contexte, 0));
  base->PrendreEnteteFichier(VersionProgrammeBase());
  EXPECT_TRUE(FaireSurApresChargerBase(contexte, 0));
  InstallerEtapesConversion(contexte, 0, nullptr);
}

namespace {
// A direct rule of the resources that notes, for each resource evaluated, the course's
// occurrences of it and of the resources linked to it, and the subjects the context holds.
class TOccurrencesVuesEssai : public TContrainteCours {
 public:
  TOccurrencesVuesEssai() : TContrainteCours(TypeDiagnostics{}, 0, nullptr) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteCours::Appliquer(valeurs, semaines);
    TContexteContraintesCours& c = *ContexteCours();
    Vues[{c.GenreRessource, c.NumeroRessource}] = c.NombreOccurrences;
    MatieresVues[{c.GenreRessource, c.NumeroRessource}] = c.Matieres();
  }
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Vues;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> MatieresVues;
};

// The engine installed over the base with the rule above among the direct rules of the resources.
void InstallerAvecOccurrencesVues(TContexteApplication& contexte, TContexteEvaluation*& moteur,
                                  TOccurrencesVuesEssai*& notees) {
  std::string erreur;
  moteur = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteur, nullptr) << erreur;
  std::vector<std::unique_ptr<TContrainte>> regles;
  auto vues = std::make_unique<TOccurrencesVuesEssai>();
  notees = vues.get();
  regles.push_back(std::move(vues));
  moteur->JeuAnnuel().AjouterGroupe(2, std::move(regles));
}
}  // namespace

// A course's occurrences of its resources, counted with the resources linked to them, follow
// each table the links are read from between two evaluations of the course: a part's count
// takes its linked part once the two parts are linked, then the course's group once the part
// is made a member of it; a room's count takes the course's other room once that room is put
// in its group. Each evaluated twice in a row, the second time from what the first kept.
TEST_F(MoteurBaseEssai, LesOccurrencesDUnCoursSuiventLesLiensDeSesRessources) {
  const std::uint32_t autreSalle = AjouterRessource(GenreSalle);
  const std::uint32_t evalue = Cours(1, {{GenrePartieDeClasse, partieA},
                                         {GenrePartieDeClasse, partieB},
                                         {GenreGroupe, groupe},
                                         {GenreSalle, salle},
                                         {GenreSalle, autreSalle}});
  TContexteEvaluation* moteurBase = nullptr;
  TOccurrencesVuesEssai* notees = nullptr;
  ASSERT_NO_FATAL_FAILURE(InstallerAvecOccurrencesVues(contexte, moteurBase, notees));
  auto valeurs = std::make_unique<TValeursPlaces>(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
  using T = std::array<std::uint32_t, 2>;
  const auto occurrences = [&] {
    T dernieres{};
    for (int fois = 0; fois < 2; ++fois) {
      notees->Vues.clear();
      moteurBase->JeuAnnuel().RemplirValeursPlaces(evalue, MotAnnee, 1, false, {}, *valeurs);
      const T lues{notees->Vues[{GenreMoteurPartie, partieA}], notees->Vues[{GenreMoteurSalle, salle}]};
      if (fois == 1) EXPECT_EQ(lues, dernieres) << "evaluated again";
      dernieres = lues;
    }
    return dernieres;
  };
  EXPECT_EQ(occurrences(), (T{1, 1}));
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = partieB;
  lien.Partie2 = partieA;
  Ajouter(GenreRelationPartiesDeClasse, &lien);
  EXPECT_EQ(occurrences(), (T{2, 1}));
  TypeRelationGroupeComposante composante;
  composante.Groupe = groupe;
  composante.Composante = partieA;
  composante.GenreComposante = GenrePartieDeClasse;
  Ajouter(GenreRelationGroupeComposante, &composante);
  EXPECT_EQ(occurrences(), (T{3, 1}));
  TypeRelationSalles membre;
  membre.NumeroGroupe = groupeSalles;
  membre.NumeroSalle = autreSalle;
  membre.Priorite = 1;
  Ajouter(GenreRelationSalles, &membre);
  EXPECT_EQ(occurrences(), (T{3, 2}));
  valeurs.reset();
}

// A father's count of a room taking two courses at once is the most of its relations one child
// holds, each child visited for the room (a child holding it twice makes the father take both
// of its places); a room of one course at a time and the teacher keep the father's own count.
TEST_F(MoteurBaseEssai, LesOccurrencesDUnPereComptentSesFilsPourUneSalleDePlusieursCours) {
  const std::uint32_t salleDouble = SalleParOrdres("S2", 2);
  const auto nouveau = [&](std::uint8_t parente, std::uint32_t pere) {
    // A child stands at the start of its father.
    TypeCours m = Modele(parente == PC_CoursFils ? 0 : TCours::NonPlace(base), 1);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.StatutCours = SC_EnseignementNormal;
    m.Parente = parente;
    m.CoursPere = pere;
    return CreerCours(m);
  };
  const std::uint32_t pere = nouveau(PC_CoursPere, 0);
  for (const auto& [genre, numero] : {std::pair{GenreSalle, salleDouble}, {GenreSalle, salle}, {GenreProfesseur, prof}})
    AjouterRelation(pere, genre, numero);
  const std::uint32_t deuxFois = nouveau(PC_CoursFils, pere), uneFois = nouveau(PC_CoursFils, pere);
  for (const std::uint32_t fils : {deuxFois, deuxFois, uneFois}) {
    AjouterRelation(fils, GenreSalle, salleDouble);
    AjouterRelation(fils, GenreSalle, salle);
    AjouterRelation(fils, GenreProfesseur, prof);
  }
  TContexteEvaluation* moteurBase = nullptr;
  TOccurrencesVuesEssai* notees = nullptr;
  ASSERT_NO_FATAL_FAILURE(InstallerAvecOccurrencesVues(contexte, moteurBase, notees));
  auto valeurs = std::make_unique<TValeursPlaces>(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
  moteurBase->JeuAnnuel().RemplirValeursPlaces(pere, MotAnnee, 1, false, {}, *valeurs);
  const auto vue = [&](std::uint8_t genre, std::uint32_t numero) { return notees->Vues[{genre, numero}]; };
  EXPECT_EQ(vue(GenreMoteurSalle, salleDouble), 2u);
  EXPECT_EQ(vue(GenreMoteurSalle, salle), 1u);
  EXPECT_EQ(vue(GenreMoteurProfesseur, prof), 1u);
  // A replacement candidate is evaluated with the subject of the course, or of each child of a
  // father (the rules of the candidate's subjects read them): the course visited for it.
  const std::uint32_t simple = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t remplacant = AjouterRessource(GenreProfesseur);
  ASSERT_NE(Lire(deuxFois).Matiere, 0u);
  for (const auto& [cours, matieres] : {std::pair{simple, std::vector{Lire(simple).Matiere}},
                                        {pere, std::vector{Lire(deuxFois).Matiere}}}) {
    notees->MatieresVues.clear();
    moteurBase->JeuAnnuel().RemplirValeursPlacesRemplacement(cours, GenreMoteurProfesseur, remplacant, *valeurs, MotAnnee,
                                                             GenreMoteurProfesseur, prof, false);
    EXPECT_EQ((notees->MatieresVues[{GenreMoteurProfesseur, remplacant}]), matieres) << cours;
  }
  valeurs.reset();
}

// A course of many parts (more counts kept for it than a few dozen) is counted again, each of
// its parts from what the evaluation before kept, and a part's count takes the part it is
// linked to once the two are linked, the others' counts as they were.
TEST_F(MoteurBaseEssai, LesOccurrencesDUnCoursDeNombreusesPartiesSuiventLesLiens) {
  std::vector<std::uint32_t> parties;
  for (int i = 0; i < 80; ++i) parties.push_back(Partie(classe));
  const std::uint32_t evalue = Cours(1, {});
  for (const std::uint32_t p : parties) AjouterRelation(evalue, GenrePartieDeClasse, p);
  TContexteEvaluation* moteurBase = nullptr;
  TOccurrencesVuesEssai* notees = nullptr;
  ASSERT_NO_FATAL_FAILURE(InstallerAvecOccurrencesVues(contexte, moteurBase, notees));
  auto valeurs = std::make_unique<TValeursPlaces>(moteurBase->Etat(), moteurBase->Parametres().Dimensions);
  const auto occurrences = [&] {
    std::vector<std::uint32_t> dernieres;
    for (int fois = 0; fois < 2; ++fois) {
      notees->Vues.clear();
      moteurBase->JeuAnnuel().RemplirValeursPlaces(evalue, MotAnnee, 1, false, {}, *valeurs);
      std::vector<std::uint32_t> lues;
      for (const std::uint32_t p : parties) lues.push_back(notees->Vues[{GenreMoteurPartie, p}]);
      if (fois == 1) EXPECT_EQ(lues, dernieres) << "evaluated again";
      dernieres = lues;
    }
    return dernieres;
  };
  std::vector<std::uint32_t> attendues(parties.size(), 1);
  EXPECT_EQ(occurrences(), attendues);
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = parties[70];
  lien.Partie2 = parties[3];
  Ajouter(GenreRelationPartiesDeClasse, &lien);
  attendues[3] = attendues[70] = 2;
  EXPECT_EQ(occurrences(), attendues);
  valeurs.reset();
}
