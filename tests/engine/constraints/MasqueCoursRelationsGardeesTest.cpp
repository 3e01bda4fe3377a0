// The course mask keeps the readings of a course's relations from one construction to the next
// while the source's relations keep their stamp, and keeps none for a source without a stamp:
// after each write of the relations, a mask built many times before describes the courses as
// a mask built afresh, for a course, a father, a child it describes and a child it leaves out.
// Its tables, kept when a construction gives the fills they were written from, answer as a new
// mask's after constructions that give the same fills, other weeks, other steps or no fill.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/OutilsMasques.h"

using namespace brevanor;

namespace {

using essai::TEcoleEstampillee;

TCoursMoteur gardeesCours(std::uint32_t place, std::uint32_t duree, std::uint8_t parente, std::uint32_t pere = 0) {
  TCoursMoteur c = essai::CoursRegle(place, duree, EtatNonPlace);
  c.Parente = parente;
  c.CoursPere = pere;
  return c;
}

TEST(MasqueCoursRelationsGardees, ChaqueEcritureDesRelationsEstDecriteCommeParUnMasqueNeuf) {
  for (const bool estampillee : {true, false}) {
    SCOPED_TRACE(estampillee);
    TEcoleEstampillee e;
    e.Estampillee = estampillee;
    const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                        classe = e.AjouterRessource(GenreMoteurClasse), salle = e.AjouterRessource(GenreMoteurSalle),
                        autreSalle = e.AjouterRessource(GenreMoteurSalle);
    // A father of 2 steps with a teacher and a room, a child on its first step with another
    // teacher, a child past its steps (left out, its relations read only to know what the
    // children hold); a course of 3 steps with the first teacher.
    const std::uint32_t pere = e.AjouterCours(gardeesCours(0, 2, ParentePere));
    const std::uint32_t fils = e.AjouterCours(gardeesCours(0, 1, ParenteFils, pere));
    const std::uint32_t horsPas = e.AjouterCours(gardeesCours(5, 1, ParenteFils, pere));
    const std::uint32_t simple = e.AjouterCours(gardeesCours(0, 3, ParenteSimple));
    e.Lier(pere, GenreMoteurProfesseur, p);
    e.Lier(pere, GenreMoteurSalle, salle);
    e.Lier(fils, GenreMoteurProfesseur, q);
    e.Lier(simple, GenreMoteurProfesseur, p);

    // The writes, one after another: a relation of the course on some weeks, one of the
    // described child, the father's teacher held by the left-out child, a relation of the
    // father's own, a second relation of the course's teacher on other weeks.
    struct TEcriture {
      std::uint32_t Cours;
      std::uint8_t Genre;
      std::uint32_t Ressource;
      TMotSemaines Semaines;
    };
    const TEcriture ecritures[] = {
        {simple, GenreMoteurClasse, classe, MotSemaine(5) | MotSemaine(9)},
        {fils, GenreMoteurSalle, autreSalle, 0},
        {horsPas, GenreMoteurProfesseur, p, 0},
        {pere, GenreMoteurClasse, classe, MotSemaine(30)},
        {simple, GenreMoteurProfesseur, p, MotSemaine(40)},
    };
    // The filters asked: every resource, the teacher's and the room's linked relations.
    struct TFiltre {
      std::uint8_t Genre;
      std::uint32_t Ressource;
    };
    const TFiltre filtres[] = {{0, 0}, {GenreMoteurProfesseur, p}, {GenreMoteurSalle, salle}};
    TMasqueCours m;
    auto verifier = [&] {
      for (const std::uint32_t cours : {simple, pere, fils})
        for (const TFiltre& f : filtres)
          for (const bool pasUnique : {false, true}) {
            SCOPED_TRACE(testing::Message() << "course " << cours << " filter " << int{f.Genre} << " one step "
                                            << pasUnique);
            m.Construire(e, cours, f.Genre, f.Ressource, 0, 0, pasUnique, MotAnnee);
            TMasqueCours neuf;
            neuf.Construire(e, cours, f.Genre, f.Ressource, 0, 0, pasUnique, MotAnnee);
            essai::MasquesMemesReponses(m, neuf);
          }
    };
    verifier();
    for (std::size_t i = 0; i < std::size(ecritures); ++i) {
      SCOPED_TRACE(i);
      const TEcriture& w = ecritures[i];
      e.Lier(w.Cours, w.Genre, w.Ressource, w.Semaines);
      if (estampillee) ++e.Estampille;
      verifier();
    }
  }
}

TEST(MasqueCoursRelationsGardees, TablesGardeesSeulementPourLesMemesRemplissagesPasEtSemaines) {
  essai::TEcole e;
  const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                      classe = e.AjouterRessource(GenreMoteurClasse), salle = e.AjouterRessource(GenreMoteurSalle);
  // A course of 3 steps: the teacher and the class every week, the room on weeks 5 to 9 only.
  const std::uint32_t simple = e.AjouterCours(gardeesCours(0, 3, ParenteSimple));
  e.Lier(simple, GenreMoteurProfesseur, p);
  e.Lier(simple, GenreMoteurClasse, classe);
  e.Lier(simple, GenreMoteurSalle, salle, MotSemaine(5) | MotSemaine(6) | MotSemaine(9));
  // A father of 3 steps whose teacher its child on the first step holds, on weeks 1 to 20:
  // one fill, on step 0, with one step or three.
  const std::uint32_t pere = e.AjouterCours(gardeesCours(0, 3, ParentePere));
  const std::uint32_t fils = e.AjouterCours(gardeesCours(0, 1, ParenteFils, pere));
  e.Lier(pere, GenreMoteurProfesseur, p);
  TMotSemaines vingt = 0;
  for (std::int32_t w = 1; w <= 20; ++w) vingt |= MotSemaine(w);
  e.Lier(fils, GenreMoteurProfesseur, p, vingt);
  const TMotSemaines sans40 = MotAnnee & ~MotSemaine(40);
  struct TCas {
    const char* Nom;
    std::uint32_t Cours;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    bool PasUnique;
    TMotSemaines Semaines;
  };
  // One mask built for each in turn: the tables of one case are those of the case before when
  // the fills are the same.
  const TCas cas[] = {
      {"the teacher", simple, GenreMoteurProfesseur, p, false, MotAnnee},
      {"the class: the same fills, tables kept", simple, GenreMoteurClasse, classe, false, MotAnnee},
      {"the room: one fill on other weeks", simple, GenreMoteurSalle, salle, false, MotAnnee},
      {"the room, week 40 not asked: the same fills", simple, GenreMoteurSalle, salle, false, sans40},
      {"a teacher the course does not hold: no fill", simple, GenreMoteurProfesseur, q, false, sans40},
      {"the teacher again", simple, GenreMoteurProfesseur, p, false, sans40},
      {"the father on one step", pere, GenreMoteurProfesseur, p, true, MotAnnee},
      {"the father on three steps: the same fill", pere, GenreMoteurProfesseur, p, false, MotAnnee},
      {"the father on three steps again", pere, GenreMoteurProfesseur, p, false, MotAnnee},
      {"the course with every resource", simple, 0, 0, false, MotAnnee},
  };
  TMasqueCours m;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    m.Construire(e, c.Cours, c.Genre, c.Ressource, 0, 0, c.PasUnique, c.Semaines);
    TMasqueCours neuf;
    neuf.Construire(e, c.Cours, c.Genre, c.Ressource, 0, 0, c.PasUnique, c.Semaines);
    essai::MasquesMemesReponses(m, neuf);
  }
}

}  // namespace
