// The subjects of a course keep the readings of the courses' relations from one gathering to the
// next while the source's relations keep their stamp, and keep none for a source without a
// stamp: after each write of the relations, a subjects logic asked many times before gives
// every course, resource and weeks the subjects a logic made afresh gives, and those the
// course's relations bring.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/subjects/PoidsMatieres.h"

using namespace brevanor;

namespace {

// A school with a stamp on its relations whose relations' weeks may be written again.
class TEcoleMatieresGardees : public essai::TEcoleEstampillee {
 public:
  bool LireRelation(std::uint32_t relation, TRelationMoteur& lue) override {
    if (!TEcoleEstampillee::LireRelation(relation, lue)) return false;
    if (const auto it = Semaines.find(relation); it != Semaines.end()) lue.Domaine = it->second;
    return true;
  }
  std::map<std::uint32_t, TMotSemaines> Semaines;
};

TCoursMoteur matieresGardeesCours(std::uint32_t matiere, std::uint8_t parente, std::uint32_t pere = 0) {
  TCoursMoteur c = essai::CoursRegle(0, 2, EtatNonPlace);
  c.Parente = parente;
  c.CoursPere = pere;
  c.Matiere = matiere;
  return c;
}

TEST(MatieresRelationsGardees, ChaqueEcritureDesRelationsDonneLesMatieresDuneLogiqueNeuve) {
  for (const bool estampillee : {true, false}) {
    SCOPED_TRACE(estampillee);
    TEcoleMatieresGardees e;
    e.Estampillee = estampillee;
    essai::TReglesEcole regles{e};
    const TParametresGrilleMoteur parametres = essai::ParametresRegles(5, 12, 2);
    const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                        classe = e.AjouterRessource(GenreMoteurClasse), salle = e.AjouterRessource(GenreMoteurSalle);
    const std::uint32_t partie = e.AjouterPartie(classe), autrePartie = e.AjouterPartie(classe);
    // A course with the class and a teacher teaching subject 3; a father with two children,
    // one for each part, the first with a teacher of its own.
    const std::uint32_t simple = e.AjouterCours(matieresGardeesCours(7, ParenteSimple));
    const std::uint32_t pere = e.AjouterCours(matieresGardeesCours(9, ParentePere));
    const std::uint32_t fils = e.AjouterCours(matieresGardeesCours(4, ParenteFils, pere));
    const std::uint32_t autreFils = e.AjouterCours(matieresGardeesCours(6, ParenteFils, pere));
    e.Lier(simple, GenreMoteurClasse, classe);
    const std::uint32_t rp = e.Lier(simple, GenreMoteurProfesseur, p);
    e.DefinirMatiereRelation(rp, 3);
    const std::uint32_t rPartie = e.Lier(fils, GenreMoteurPartie, partie, MotSemaine(2) | MotSemaine(3));
    e.Lier(fils, GenreMoteurProfesseur, q);
    e.Lier(autreFils, GenreMoteurPartie, autrePartie);

    // The writes, one after another: a second teacher of the course, its subject changed, the
    // first teacher's weeks narrowed, a room, the second part in the first child, the part's
    // weeks in the first child moved, the first teacher twice in the course (the first of the
    // two on other weeks with another subject).
    std::uint32_t rq = 0;
    const std::function<void()> ecritures[] = {
        [&] { e.DefinirMatiereRelation(rq = e.Lier(simple, GenreMoteurProfesseur, q), 5); },
        [&] { e.DefinirMatiereRelation(rq, 8); },
        [&] { e.Semaines[rp] = MotSemaine(10); },
        [&] { e.Lier(simple, GenreMoteurSalle, salle); },
        [&] { e.Lier(fils, GenreMoteurPartie, autrePartie, MotSemaine(20)); },
        [&] { e.Semaines[rPartie] = MotSemaine(30); },
        [&] { e.DefinirMatiereRelation(e.Lier(simple, GenreMoteurProfesseur, p, MotSemaine(40)), 2); },
    };
    struct TRessource {
      std::uint8_t Genre;
      std::uint32_t Numero;
    };
    const TRessource ressources[] = {{GenreMoteurClasse, classe},    {GenreMoteurPartie, partie},
                                     {GenreMoteurPartie, autrePartie}, {GenreMoteurProfesseur, p},
                                     {GenreMoteurProfesseur, q},       {GenreMoteurSalle, salle}};
    const TMotSemaines semainesDemandees[] = {MotAnnee, MotSemaine(2), MotSemaine(10) | MotSemaine(20),
                                              MotSemaine(30) | MotSemaine(40)};
    TPoidsMatieres gardee{e, parametres, regles, &regles};
    auto verifier = [&] {
      for (const std::uint32_t cours : {simple, pere, fils, autreFils})
        for (const TRessource& r : ressources)
          for (const bool forcer : {false, true})
            for (const TMotSemaines semaines : semainesDemandees) {
              SCOPED_TRACE(testing::Message() << "course " << cours << " resource " << int{r.Genre} << "/" << r.Numero
                                              << " forced " << forcer << " weeks " << semaines);
              std::vector<std::uint32_t> m, attendues;
              gardee.MatieresDuCoursSurSemaines(cours, r.Genre, r.Numero, forcer, semaines, m);
              TPoidsMatieres neuve{e, parametres, regles, &regles};
              neuve.MatieresDuCoursSurSemaines(cours, r.Genre, r.Numero, forcer, semaines, attendues);
              EXPECT_EQ(m, attendues);
            }
      // The evaluations' entry, over the whole year.
      std::vector<std::uint32_t> m, attendues;
      gardee.MatieresDuCours(simple, GenreMoteurClasse, classe, m);
      TPoidsMatieres neuve{e, parametres, regles, &regles};
      neuve.MatieresDuCours(simple, GenreMoteurClasse, classe, attendues);
      EXPECT_EQ(m, attendues);
    };
    verifier();
    for (std::size_t i = 0; i < std::size(ecritures); ++i) {
      SCOPED_TRACE(i);
      ecritures[i]();
      if (estampillee) ++e.Estampille;
      verifier();
    }
    // After the writes, the subjects themselves: the first of the teacher's two relations in
    // the course brings its subject; the class takes the subjects of the teachers on the weeks
    // asked (not the first relation's, moved to week 10); the child's part is held on week 30
    // alone; the father brings his children's subjects and, forced, his own.
    struct TAttendu {
      std::uint32_t Cours;
      std::uint8_t Genre;
      std::uint32_t Ressource;
      bool Forcer;
      TMotSemaines Semaines;
      std::vector<std::uint32_t> Matieres;
    };
    const TAttendu attendus[] = {
        {simple, GenreMoteurProfesseur, p, false, MotAnnee, {3}},
        {simple, GenreMoteurClasse, classe, false, MotAnnee, {2, 3, 8}},
        {simple, GenreMoteurClasse, classe, false, MotSemaine(40), {2, 8}},
        {fils, GenreMoteurPartie, partie, false, MotSemaine(30), {4}},
        {fils, GenreMoteurPartie, partie, false, MotSemaine(2), {}},
        {pere, GenreMoteurClasse, classe, true, MotAnnee, {4, 6, 9}},
    };
    for (const TAttendu& a : attendus) {
      SCOPED_TRACE(testing::Message() << "course " << a.Cours << " resource " << int{a.Genre} << "/" << a.Ressource);
      std::vector<std::uint32_t> m;
      gardee.MatieresDuCoursSurSemaines(a.Cours, a.Genre, a.Ressource, a.Forcer, a.Semaines, m);
      EXPECT_EQ(m, a.Matieres);
    }
  }
}

}  // namespace
