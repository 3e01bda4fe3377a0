// The engine over a real base: its source reads the base's kinds, courses placed through the
// timetable facade hinder the evaluated course through the resources they share, and the
// week-by-week layer reaches the week-by-week set through the service the engine installs.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "engine/ContexteEvaluation.h"
#include "engine/MoteurBase.h"
#include "engine/OccupationRessources.h"
#include "engine/OutilsEcole.h"
#include "engine/SourceCoursBase.h"
#include "engine/ZoKAnnuel.h"
#include "model/Classes.h"
#include "model/Disponibilite.h"
#include "model/EmploiDuTemps.h"
#include "model/EmploiDuTempsParSemaine.h"
#include "model/FauxClasses.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/PartiesDeClasse.h"
#include "model/RelationGroupeComposante.h"
#include "model/RelationPartiesDeClasse.h"
#include "model/RelationSalles.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

// A base of two days of ten steps (mornings steps 0 to 4), with the stand-in engine behind
// the facade, a teacher, a class with two unlinked parts, a group of the class, a room in a
// room group and a second room.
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
    groupeSalles = AjouterRessource(GenreSalle);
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
  std::uint32_t Partie(std::uint32_t c) {
    const std::uint32_t p = AjouterNombre(GenreTablePartieDeClasse, 1);
    TypePartieDeClasse article;
    EXPECT_TRUE(TAccesPartiesDeClasse::LireArticle(base, p, article));
    article.Classe = c;
    EXPECT_TRUE(TypeQo::Modifier(Table(GenreTablePartieDeClasse)->Curseur(), p, &article));
    return p;
  }
  // A course off the grid of the duration and status, on weeks 1 to 52, with its resources.
  std::uint32_t Cours(std::uint32_t duree, std::initializer_list<TGenreRessourceEtNumero> ressources,
                      std::uint8_t statut = SC_EnseignementNormal) {
    TypeCours m = Modele(TCours::NonPlace(base), duree);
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
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = partieA;
  lien.Partie2 = partieB;
  Ajouter(GenreRelationPartiesDeClasse, &lien);
  EXPECT_EQ(std::vector(source.PartiesLiees(partieA).begin(), source.PartiesLiees(partieA).end()), std::vector{partieB});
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
  source.EcrireMarqueCalcul(partieA, 2);
  EXPECT_EQ(source.MarqueCalcul(partieA), 2u);
  EXPECT_EQ(source.PartiesDeClasse(classe).data(), parties);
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
  TFaussesClasses classes;
  ServicesClasses(contexte, 0).Classes = &classes;
  const std::uint32_t partagee = AjouterRessource(GenreSalle);
  TypeRelationSalles membre;
  membre.NumeroGroupe = groupeSalles;
  membre.NumeroSalle = partagee;
  membre.Priorite = 2;
  Ajouter(GenreRelationSalles, &membre);
  for (std::uint32_t s : {salle, partagee, groupeSalles}) classes.Ressources.insert({GenreSalle, s});
  classes.Occurences[{GenreSalle, partagee}] = 2;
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
  ServicesClasses(contexte, 0).Classes = nullptr;
}
