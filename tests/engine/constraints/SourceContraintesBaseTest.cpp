// The resources' constraint settings read from a real base: the school built through the
// orders, its engine installed, the settings and the summary of softenable constraints read
// through the source the engine installs, and the automatic placement keeping to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/OutilsContraintesEnseignants.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/SourceContraintesBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

// A record of a kind's table rewritten in place.
template <class T>
void srcContraintesEcrire(TNetGenre* table, std::uint32_t numero, const T& article) {
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(TypeQo::Modifier(table->Curseur(), numero, &article));
}

class SourceContraintesBase : public essai::TMoteurSurBaseEssai {
 protected:

  TContexteEvaluation& Moteur() { return *ContexteEvaluation(contexte, 0); }
  ISourceContraintes& Source() { return *Moteur().Services().Contraintes; }

  void Ecole(const essai::TDescriptionEcole& d) { ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur; }
  // A small school of one-step weekly courses.
  static essai::TDescriptionEcole Petite() {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(12, 3, 3, 2, 6);
    d.DureeMax = 1;
    return d;
  }

  TypeProfesseur Professeur(std::uint32_t n) {
    TypeProfesseur p;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, n, p));
    return p;
  }
  TypeClasse Classe(std::uint32_t n) {
    TypeClasse k;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, n, k));
    return k;
  }

  // The placed courses of a resource (through its relations), in steps by day of the grid.
  std::map<std::uint32_t, std::uint32_t> PasParJour(std::uint8_t genre, std::uint32_t ressource) {
    const TGrilleSemaine grille = GrilleDeBase(base);
    std::map<std::uint32_t, std::uint32_t> jours;
    for (std::uint32_t c : ecole.Cours) {
      bool avec = false;
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, c)) {
        std::uint8_t g = 0;
        std::uint32_t n = 0;
        if (TRelationCoursRessource::GetRessource(base, r, g, n) && g == genre && n == ressource) avec = true;
      }
      TypeCours lu;
      if (!avec || !TCours::Lire(base, c, lu) || lu.Etat != EC_Pose) continue;
      jours[lu.Place / grille.PasParJour] += lu.Duree;
    }
    return jours;
  }
  void Placer() {
    ExtraireTousLesCours(contexte, 0);
    LancerPlacementAutomatique(contexte, 0, nullptr, 0);
  }

};

// Each genre's record as the settings read it: a teacher's every field, a class's half-days,
// hours and shortened days (never guaranteed free periods), a class part its class's under its
// own number, a room its capacity, a group one; a missing record is cleared, its genre kept.
// No table's current record moves.
TEST_F(SourceContraintesBase, LesReglagesDeChaqueGenreSontCeuxDeSaFiche) {
  Ecole(Petite());
  const std::uint32_t prof = ecole.Professeurs[1], classe = ecole.Classes[0];
  TypeProfesseur p = Professeur(prof);
  p.NombreDOccurences = 2;
  p.TravailEnDemiJournee = 1;
  p.MaxHeuresParJour = 5;
  p.MaxHeuresMatin = 3;
  p.MaxHeuresApresMidi = 4;
  p.MaxMatinsTravailles = 3;
  p.MaxApresMidisTravailles = 9;
  p.JoursLibresGarantis = 1;
  p.DemiJoursLibresGarantis = 2;
  p.JoursEcourtesMatin = 2;
  p.HeuresEcourteesMatin = 3;
  p.JoursEcourtesApresMidi = 1;
  p.HeuresEcourteesApresMidi = 14;
  srcContraintesEcrire(TAccesProfesseurs::Table(base), prof, p);
  TypeClasse k = Classe(classe);
  k.TravailEnDemiJournee = 1;
  k.MaxHeuresParJour = 6;
  k.MaxHeuresMatin = 0;
  k.MaxHeuresApresMidi = 2;
  k.MaxMatinsTravailles = 4;
  k.MaxApresMidisTravailles = 2;
  k.JoursEcourtesMatin = 1;
  k.HeuresEcourteesMatin = 2;
  k.JoursEcourtesApresMidi = 0;
  k.HeuresEcourteesApresMidi = 5;
  srcContraintesEcrire(TAccesClasses::Table(base), classe, k);
  TypeSalle s;
  ASSERT_TRUE(TAccesSalles::LireArticle(base, ecole.Salles[0], s));
  s.NombreDOccurences = 3;
  srcContraintesEcrire(TAccesSalles::Table(base), ecole.Salles[0], s);
  // Other records current in every table.
  TNetGenre* profs = TAccesProfesseurs::Table(base);
  ASSERT_TRUE(profs->AllerA(ecole.Professeurs[0]));
  ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(ecole.Classes[1]));

  using R = TypeParametresContraintesRessource;
  R enseignant{GenreContrainteEnseignant, static_cast<std::int32_t>(prof), 2, true, 5, 3, 4, 3, 9, 1, 2, {2, 3}, {1, 14}};
  R deClasse{GenreContrainteClasse, static_cast<std::int32_t>(classe), 1, true, 6, 0, 2, 4, 2, 0, 0, {1, 2}, {0, 5}};
  R partie = deClasse;
  const std::uint32_t numeroPartie = TAccesPartiesDeClasse::PartiesDeClasse(base, classe).front();
  partie.Numero = static_cast<std::int32_t>(numeroPartie);
  R salle{};
  salle.Genre = GenreContrainteSalle;
  salle.Numero = static_cast<std::int32_t>(ecole.Salles[0]);
  salle.NombreDOccurences = 3;
  struct Cas {
    const char* Nom;
    std::uint8_t Genre;
    std::uint32_t Numero;
    R Attendu;
  };
  for (const Cas& c : {Cas{"teacher", GenreContrainteEnseignant, prof, enseignant},
                       Cas{"class", GenreContrainteClasse, classe, deClasse},
                       Cas{"class part", GenreContraintePartie, numeroPartie, partie},
                       Cas{"room", GenreContrainteSalle, ecole.Salles[0], salle}}) {
    SCOPED_TRACE(c.Nom);
    R lu;
    ParametresContraintesRessource(Source(), c.Genre, c.Numero, lu);
    EXPECT_EQ(lu, c.Attendu);
  }
  R lu;
  ParametresContraintesRessource(Source(), GenreContrainteEnseignant, 9999, lu);
  EXPECT_EQ(lu.Genre, GenreContrainteEnseignant);
  EXPECT_EQ(lu.MaxHeuresParJour, 0);
  std::uint32_t classeLue = 0;
  EXPECT_FALSE(Source().Lire(GenreContrainteClasse, 9999, lu, classeLue));
  EXPECT_TRUE(Source().Lire(GenreContraintePartie, numeroPartie, lu, classeLue));
  EXPECT_EQ(classeLue, classe);
  EXPECT_EQ(TypeQo::ArticleCourant(profs->Curseur()), ecole.Professeurs[0]);
  EXPECT_EQ(TypeQo::ArticleCourant(TAccesClasses::Table(base)->Curseur()), ecole.Classes[1]);
  // The current forms read the table's current record.
  EXPECT_EQ(Source().NumeroCourant(GenreContrainteEnseignant), ecole.Professeurs[0]);
  ASSERT_TRUE(profs->AllerA(prof));
  ParametresContraintesRessourceCourante(Source(), GenreContrainteEnseignant, lu);
  EXPECT_EQ(lu, enseignant);
  EXPECT_EQ(Source().NumeroCourant(7), 0u);
}

// The base's state for each genre's settings follows the tables they are read from: a read
// leaves it, a change of the resource's record (for a class part, of its own record or of its
// class's) moves it on, and the settings kept for the former state are read again then; a
// change of another genre's table leaves it.
TEST_F(SourceContraintesBase, LesReglagesGardesSontRelusQuandLeurTableChange) {
  Ecole(Petite());
  const std::uint32_t prof = ecole.Professeurs[1], classe = ecole.Classes[0], autreClasse = ecole.Classes[1];
  const std::uint32_t partie = ecole.Parties[0];
  ASSERT_EQ(TAccesPartiesDeClasse::GetClasse(base, partie), classe);
  TypeClasse k = Classe(autreClasse);
  k.MaxHeuresParJour = 7;
  srcContraintesEcrire(TAccesClasses::Table(base), autreClasse, k);
  const auto maxProfesseur = [&](std::uint32_t v) {
    TypeProfesseur p = Professeur(prof);
    p.MaxHeuresParJour = v;
    srcContraintesEcrire(TAccesProfesseurs::Table(base), prof, p);
  };
  const auto maxClasse = [&](std::uint32_t v) {
    TypeClasse c = Classe(classe);
    c.MaxHeuresParJour = v;
    srcContraintesEcrire(TAccesClasses::Table(base), classe, c);
  };
  const auto classeDePartie = [&](std::uint32_t c) {
    TypePartieDeClasse m;
    ASSERT_TRUE(TypeQo::LireArticle(TAccesPartiesDeClasse::Table(base)->Curseur(), partie, &m));
    m.Classe = c;
    srcContraintesEcrire(TAccesPartiesDeClasse::Table(base), partie, m);
  };
  const auto capaciteSalle = [&](std::uint32_t v) {
    TypeSalle r;
    ASSERT_TRUE(TAccesSalles::LireArticle(base, ecole.Salles[0], r));
    r.NombreDOccurences = v;
    srcContraintesEcrire(TAccesSalles::Table(base), ecole.Salles[0], r);
  };
  const struct {
    const char* Nom;
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::function<void()> Changer;
    bool Bouge;  // the genre's state moves on
    std::int32_t MaxHeuresParJour;  // read after the change
  } cas[] = {
      {"teacher's record", GenreContrainteEnseignant, prof, [&] { maxProfesseur(6); }, true, 6},
      {"a room for a teacher", GenreContrainteEnseignant, prof, [&] { capaciteSalle(2); }, false, 6},
      {"class's record", GenreContrainteClasse, classe, [&] { maxClasse(5); }, true, 5},
      {"a teacher for a class", GenreContrainteClasse, classe, [&] { maxProfesseur(4); }, false, 5},
      {"the part's class's record", GenreContraintePartie, partie, [&] { maxClasse(3); }, true, 3},
      {"the part's record: another class", GenreContraintePartie, partie, [&] { classeDePartie(autreClasse); },
       true, 7},
      {"a teacher for a part", GenreContraintePartie, partie, [&] { maxProfesseur(2); }, false, 7},
  };
  ISourceContraintes& source = Source();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TParametresRessourceGardes gardes;
    TypeParametresContraintesRessource lu, direct;
    const std::uint64_t etat = source.EtatLecture(c.Genre);
    EXPECT_NE(etat, 0u);
    ParametresContraintesRessourceGardes(source, c.Genre, c.Numero, gardes, lu);
    EXPECT_EQ(source.EtatLecture(c.Genre), etat);
    c.Changer();
    EXPECT_EQ(source.EtatLecture(c.Genre) != etat, c.Bouge);
    ParametresContraintesRessourceGardes(source, c.Genre, c.Numero, gardes, lu);
    ParametresContraintesRessource(source, c.Genre, c.Numero, direct);
    EXPECT_EQ(lu, direct);
    EXPECT_EQ(lu.MaxHeuresParJour, c.MaxHeuresParJour);
  }
  EXPECT_EQ(source.EtatLecture(7), 0u);
}

// The summary of the softenable constraints over the base: the school's daily maximum of
// teachers alone, then each setting a timetabler enters; the empty teacher, a shortened-days
// pair without its step, a subject constraint of the catalogue or naming the empty subject
// leave it as it was.
TEST_F(SourceContraintesBase, LesContraintesUtiliseesSontCellesDeLaBase) {
  Ecole(Petite());
  TypeContraintesUtilisees u;
  ContraintesUtilisees(Source(), u);
  EXPECT_EQ(u, (TypeContraintesUtilisees{CU_MaxHeuresJourEnseignant, 0}));

  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  TypeProfesseur p = Professeur(vide);
  p.JoursLibresGarantis = 2;
  srcContraintesEcrire(TAccesProfesseurs::Table(base), vide, p);
  p = Professeur(ecole.Professeurs[0]);
  p.DemiJoursLibresGarantis = 1;
  p.MaxMatinsTravailles = 8;
  p.MaxApresMidisTravailles = 8;
  srcContraintesEcrire(TAccesProfesseurs::Table(base), ecole.Professeurs[0], p);
  TypeClasse k = Classe(ecole.Classes[1]);
  k.MaxHeuresMatin = 3;
  k.JoursEcourtesApresMidi = 2;  // no step: does not count
  k.HeuresEcourteesApresMidi = 0;
  k.MaxApresMidisTravailles = 3;
  srcContraintesEcrire(TAccesClasses::Table(base), ecole.Classes[1], k);
  const auto contrainte = [&](std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre) {
    TypeContrainteMatiereClasse c = TContrainteMatiereClasse::Initialiser();
    c.NumeroClasse = classe;
    c.NumeroMatiere1 = m1;
    c.NumeroMatiere2 = m2;
    c.Incompatibilite = genre;
    EXPECT_NE(essai::detail::ecoleOrdresCreer(base, GenreContrainteMatiereClasse.Nom,
                                              "TOrdreCreerContrainteMatiereClasseSurModele", c, ecole),
              0u)
        << ecole.Erreur;
  };
  contrainte(ecole.Classes[0], ecole.Matieres[0], ecole.Matieres[1], 3);
  contrainte(0, ecole.Matieres[0], ecole.Matieres[2], 1);
  contrainte(ecole.Classes[1], ecole.Matieres[1], TMatiere::NumeroVide(base), 5);
  std::array<std::int32_t, 4> poids{0, 0, 12, 0};  // a day limit
  std::memcpy(base->Infos().InfoPoids.data(), poids.data(), sizeof poids);
  ContraintesUtilisees(Source(), u);
  EXPECT_EQ(u, (TypeContraintesUtilisees{CU_MaxHeuresJourEnseignant | CU_DemiJoursLibresEnseignant |
                                             CU_MaxHeuresDemiJourClasse | CU_DemiJourneesClasse | CU_PoidsJour,
                                         1u << 3}));
}

// The automatic placement on a real base keeps to the teachers' daily maximum and to a
// class's half-day settings read from the records; without the source, the same run breaks
// both. One teacher gives every course, at most 2 steps a day; the first class works one
// half-day a day at most and no afternoon.
TEST_F(SourceContraintesBase, LePiloteRespecteLesReglagesDesFiches) {
  essai::TDescriptionEcole d = Petite();
  d.Professeurs = 1;
  d.NombreCours = 10;
  d.MaxHeuresParJourProfesseur = 2;
  Ecole(d);
  const std::uint32_t prof = ecole.Professeurs.front(), classe = ecole.Classes.front();
  TypeClasse k = Classe(classe);
  k.TravailEnDemiJournee = 1;
  k.MaxApresMidisTravailles = 0;
  srcContraintesEcrire(TAccesClasses::Table(base), classe, k);
  const TGrilleSemaine grille = GrilleDeBase(base);
  const auto auPlusParJour = [&] {
    std::uint32_t m = 0;
    for (const auto& [jour, pas] : PasParJour(GenreProfesseur, prof)) m = std::max(m, pas);
    return m;
  };
  // The class's courses that reach the afternoon.
  const auto apresMidisDeLaClasse = [&] {
    std::uint32_t n = 0;
    for (std::uint32_t c : ecole.Cours) {
      bool avec = false;
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, c)) {
        std::uint8_t g = 0;
        std::uint32_t v = 0;
        if (!TRelationCoursRessource::GetRessource(base, r, g, v)) continue;
        if ((g == GenreClasse && v == classe) || (g == GenrePartieDeClasse && TAccesPartiesDeClasse::GetClasse(base, v) == classe))
          avec = true;
      }
      TypeCours lu;
      if (avec && TCours::Lire(base, c, lu) && lu.Etat == EC_Pose && lu.Place % grille.PasParJour + lu.Duree > grille.DebutApresMidi)
        ++n;
    }
    return n;
  };
  ISourceContraintes* source = Moteur().Services().Contraintes;
  ASSERT_NE(source, nullptr);
  {
    TTransactionGardee essai(base->DebuterTransaction(false));
    Moteur().Services().Contraintes = nullptr;
    Placer();
    EXPECT_GT(auPlusParJour(), 2u);
    EXPECT_GT(apresMidisDeLaClasse(), 0u);
    Moteur().Services().Contraintes = source;
    essai.Annuler();
  }
  Placer();
  TCompteursEtatsCours etats;
  CompterEtatsCours(base, etats);
  EXPECT_EQ(etats.Tous[EC_Pose], ecole.Cours.size());
  EXPECT_LE(auPlusParJour(), 2u);
  EXPECT_EQ(apresMidisDeLaClasse(), 0u);
}

// The guaranteed free days of a teacher's record: with two courses on the first day and every
// other day of the grid guaranteed free (the closed days among them), a third course of the
// teacher may go on the first day only; without the source, on any open day.
TEST_F(SourceContraintesBase, LesJoursLibresGarantisSontLusDansLaFiche) {
  essai::TDescriptionEcole d = Petite();
  d.Professeurs = 1;
  d.NombreCours = 3;
  d.MaxHeuresParJourProfesseur = 0;
  Ecole(d);
  const std::uint32_t prof = ecole.Professeurs.front();
  const std::uint32_t jours = Moteur().Parametres().Dimensions.NombreJours;
  TypeProfesseur p = Professeur(prof);
  p.JoursLibresGarantis = jours - 1;
  srcContraintesEcrire(TAccesProfesseurs::Table(base), prof, p);
  TypeParametresContraintesRessource lu;
  ParametresContraintesRessource(Source(), GenreContrainteEnseignant, prof, lu);
  EXPECT_EQ(lu.JoursLibresGarantis, static_cast<std::int32_t>(jours - 1));
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  for (std::uint32_t i = 0; i < 2; ++i)
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
        PlacerCours(edt, ecole.Cours[i], 2 * i, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)));
  const std::uint32_t pasParJour = Moteur().Parametres().Dimensions.PlacesParJour;
  // The days holding a place the third course may take.
  const auto joursPossibles = [&] {
    TValeursPlaces valeurs(Moteur().Etat(), Moteur().Parametres().Dimensions);
    Moteur().JeuAnnuel().RemplirValeursPlaces(ecole.Cours[2], MotAnnee, 1, true, {}, valeurs);
    std::vector<std::uint32_t> jours;
    for (std::uint32_t place = 0; place < Moteur().Parametres().Dimensions.NombrePlaces; ++place)
      if (valeurs.EstLibreSurSemaines(MotAnnee, place) &&
          std::find(jours.begin(), jours.end(), place / pasParJour) == jours.end())
        jours.push_back(place / pasParJour);
    return jours;
  };
  EXPECT_EQ(joursPossibles(), std::vector<std::uint32_t>{0});
  ISourceContraintes* source = Moteur().Services().Contraintes;
  Moteur().Services().Contraintes = nullptr;
  EXPECT_EQ(joursPossibles().size(), NombreJoursOuvres(GrilleDeBase(base), jours));
  Moteur().Services().Contraintes = source;
}

// The engine's services hold the base's sources after each install, a caller's own source
// stays in its slot, and nothing is left after the engine is freed.
TEST_F(SourceContraintesBase, LesSourcesSuiventLeMoteurDeLaBase) {
  Ecole(Petite());
  ASSERT_NE(dynamic_cast<TSourceContraintesBase*>(Moteur().Services().Contraintes), nullptr);
  ASSERT_NE(dynamic_cast<TAnalyseCoursComplexeBase*>(Moteur().Services().AnalyseComplexe), nullptr);
  ASSERT_NE(dynamic_cast<TCoursTemporaireBase*>(Moteur().Services().CoursTemporaire), nullptr);
  ASSERT_NE(Moteur().Services().EvaluationRessource, nullptr);
  essai::TContraintesEnseignantsEssai propre;
  propre.Enseignant(ecole.Professeurs[0]).MaxHeuresParJour = 1;
  Moteur().Services().Contraintes = &propre;
  InstallerSourceContraintesBase(contexte, 0, Moteur());
  EXPECT_EQ(Moteur().Services().Contraintes, &propre);
  // A plain course has no children to cover it.
  ASSERT_NE(dynamic_cast<TAnalyseCoursComplexeBase*>(Moteur().Services().AnalyseComplexe), nullptr);
  EXPECT_EQ(Moteur().Services().AnalyseComplexe->AnalyserCoursComplexe(ecole.Cours.front()), 0);
  // A new engine reads the base again.
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  ASSERT_NE(dynamic_cast<TSourceContraintesBase*>(Moteur().Services().Contraintes), nullptr);
  TypeParametresContraintesRessource lu;
  ParametresContraintesRessource(Source(), GenreContrainteEnseignant, ecole.Professeurs[0], lu);
  EXPECT_EQ(lu.MaxHeuresParJour, 6);
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(ContexteEvaluation(contexte, 0), nullptr);
  RetirerSourceContraintesBase(contexte, 0);
}

// The manual creation of a block tries a temporary course of the base: refused where the
// teacher already teaches, allowed on a free place, and the course table left as it was.
TEST_F(SourceContraintesBase, LaCreationDUnBlocEssaieUnCoursTemporaireDeLaBase) {
  essai::TDescriptionEcole d = Petite();
  d.Professeurs = 1;
  d.NombreCours = 2;
  Ecole(d);
  const std::uint32_t prof = ecole.Professeurs.front();
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
      PlacerCours(edt, ecole.Cours[0], 3, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)));
  TNetGenre* table = TCours::Table(base);
  ASSERT_TRUE(table->AllerA(ecole.Cours[1]));
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  TypeDiagnostics causes;
  EXPECT_FALSE(Moteur().JeuAnnuel().TesterCreationBloc(GenreProfesseur, prof, ecole.Matieres[0], 3, 1, PS_SemaineAB,
                                                       MotAnnee, {}, causes));
  EXPECT_FALSE(causes.EstVide());
  EXPECT_TRUE(Moteur().JeuAnnuel().TesterCreationBloc(GenreProfesseur, prof, ecole.Matieres[0], 6, 1, PS_SemaineAB,
                                                      MotAnnee, {}, causes));
  EXPECT_EQ(TypeQo::NombreArticles(table->Curseur()), nombre);
  EXPECT_EQ(TypeQo::ArticleCourant(table->Curseur()), ecole.Cours[1]);
}

// A father course whose children take its teacher and its class over its whole length, with
// its subject and site, is homogeneous in all three; a child without the teacher leaves the
// occupation uncovered and the analysis empty.
TEST_F(SourceContraintesBase, LAnalyseDesCoursComplexesLitLaBase) {
  essai::TDescriptionEcole d = Petite();
  d.PourcentPeres = 100;
  d.NombreCours = 1;
  Ecole(d);
  ASSERT_EQ(ecole.Peres.size(), 1u);
  ASSERT_GT(ecole.Professeurs.size(), 1u);
  ASSERT_EQ(ecole.Fils.size(), 2u);
  IAnalyseCoursComplexe* analyse = Moteur().Services().AnalyseComplexe;
  ASSERT_NE(analyse, nullptr);
  const std::uint32_t pere = ecole.Peres.front();
  // The children of the school have a teacher and a room of their own: each takes the father's
  // resources instead, its relations rewritten and those it lacks made after the father's.
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  for (std::uint32_t fils : ecole.Fils) {
    std::vector<std::uint32_t> restantes;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, pere)) restantes.push_back(r);
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, fils)) {
      TypeRelationCoursRessource duFils;
      ASSERT_TRUE(TRelationCoursRessource::Lire(base, r, duFils));
      for (auto it = restantes.begin(); it != restantes.end(); ++it) {
        TypeRelationCoursRessource duPere;
        ASSERT_TRUE(TRelationCoursRessource::Lire(base, *it, duPere));
        if (duPere.GenreRessource != duFils.GenreRessource) continue;
        duFils.Ressource = duPere.Ressource;
        duFils.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
        srcContraintesEcrire(relations, r, duFils);
        restantes.erase(it);
        break;
      }
    }
    for (std::uint32_t r : restantes) {
      TypeRelationCoursRessource modele;
      ASSERT_TRUE(TRelationCoursRessource::Lire(base, r, modele));
      modele.Cours = fils;
      modele.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
      std::uint32_t numero = 0;
      TErreur* e = relations->Creer(&modele, numero);
      ASSERT_EQ(e, nullptr) << e->Message();
    }
  }
  const std::uint8_t couverte = analyse->AnalyserCoursComplexe(pere);
  EXPECT_EQ(couverte & HomogeneOccupation, HomogeneOccupation);
  EXPECT_EQ(couverte, 7);
  // The last child's teacher another one.
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, ecole.Fils.back())) {
    TypeRelationCoursRessource duFils;
    ASSERT_TRUE(TRelationCoursRessource::Lire(base, r, duFils));
    if (duFils.GenreRessource != GenreProfesseur) continue;
    duFils.Ressource = ecole.Professeurs.back() != duFils.Ressource ? ecole.Professeurs.back() : ecole.Professeurs.front();
    srcContraintesEcrire(relations, r, duFils);
  }
  EXPECT_EQ(analyse->AnalyserCoursComplexe(pere), 0);
}

}  // namespace
}  // namespace brevanor
