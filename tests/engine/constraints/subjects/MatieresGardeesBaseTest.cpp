// Over a real base, the subjects an evaluation asks of a course for a resource are kept from one
// ask to the next, forced or not, while the tables the gathering reads keep their stamps and the
// course keeps its parentage and subject: after each write (a relation's subject, the course's subject, a
// father's subject, a part's class, courses made, a teacher deleted), a logic asked again and again, directly
// or through a walk of a resource kind's courses in the way (of that kind or another), gives every course and
// resource the subjects a logic made afresh gives, and those the writes bring; asked among one
// subject only, a walk answers nothing only where none of them may be that one; the entry a walk
// finds in line for the course as read holds the bits of those subjects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/subjects/PoidsMatieres.h"
#include "model/OutilsRelations.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// No class-subject relation: the subjects alone are asked.
class TMatieresSansRelations : public ISourceMatieresMoteur {
 public:
  bool PoidsRelation(std::uint32_t, std::uint32_t, std::uint32_t&) override { return false; }
  std::span<const TContrainteMatiereMoteur> ContraintesDeClasse(std::uint32_t) override { return {}; }
};

class MatieresGardeesBaseEssai : public BaseRelationsEssai {
 protected:
  std::uint32_t CoursDeMatiere(std::uint32_t m, std::uint8_t parente = PC_CoursSimple) {
    TypeCours modele = Modele(3, 2);
    modele.Matiere = m;
    modele.Parente = parente;
    return CreerCours(modele);
  }
  void MatiereDuCours(std::uint32_t cours, std::uint32_t m) {
    TypeCours lu = Lire(cours);
    lu.Matiere = m;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &lu));
  }
  void MatiereDeRelation(std::uint32_t relation, std::uint32_t m) {
    TypeRelationCoursRessource r = Relation(relation);
    r.Matiere = m;
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), relation, &r));
  }
  void ClasseDePartie(std::uint32_t partie, std::uint32_t classe) {
    TypePartieDeClasse article;
    ASSERT_TRUE(TAccesPartiesDeClasse::LireArticle(base, partie, article));
    article.Classe = classe;
    ASSERT_TRUE(TypeQo::Modifier(Table(GenreTablePartieDeClasse)->Curseur(), partie, &article));
  }
};

TEST_F(MatieresGardeesBaseEssai, ChaqueEcritureLueDonneLesMatieresDuneLogiqueNeuve) {
  TSourceCoursBase source(base);
  const std::uint32_t p = AjouterRessource(GenreProfesseur), q = AjouterRessource(GenreProfesseur),
                      classe = AjouterRessource(GenreClasse), autreClasse = AjouterRessource(GenreClasse),
                      salle = AjouterRessource(GenreSalle);
  const std::uint32_t partie = AjouterPartieDeClasse(autreClasse);
  // The subjects 2 to 9 (records of the subject kind).
  std::uint32_t s[10] = {};
  for (int k = 2; k <= 9; ++k) s[k] = AjouterMatiere("subject " + std::to_string(k));
  auto liste = [](std::vector<std::uint32_t> v) {
    std::ranges::sort(v);
    return v;
  };
  // A course of subject 7 with the class, a teacher teaching 3 and the room; a course of
  // subject 5 with a part of the other class and a teacher teaching 4 (the class reaches it
  // once the part is the class's); a father of subject 9 with a child of subject 6 holding the
  // class.
  const std::uint32_t simple = CoursDeMatiere(s[7]), parPartie = CoursDeMatiere(s[5]);
  AjouterRelation(simple, GenreClasse, classe);
  const std::uint32_t rp = AjouterRelation(simple, GenreProfesseur, p);
  MatiereDeRelation(rp, s[3]);
  AjouterRelation(simple, GenreSalle, salle);
  AjouterRelation(parPartie, GenrePartieDeClasse, partie);
  MatiereDeRelation(AjouterRelation(parPartie, GenreProfesseur, q), s[4]);
  const std::uint32_t pere = CoursDeMatiere(s[9], PC_CoursPere);
  const std::uint32_t fils = CreerFils(pere, 0);
  MatiereDuCours(fils, s[6]);
  AjouterRelation(fils, GenreClasse, classe);

  struct TRessource {
    std::uint8_t Genre;
    std::uint32_t Numero;
  };
  const TRessource ressources[] = {{GenreClasse, classe}, {GenreClasse, autreClasse}, {GenrePartieDeClasse, partie},
                                   {GenreProfesseur, p},  {GenreProfesseur, q},        {GenreSalle, salle}};
  const TParametresGrilleMoteur parametres = essai::ParametresRegles(5, 12, 2);
  TMatieresSansRelations matieres;
  TPoidsMatieres gardee{source, parametres, matieres};
  std::vector<std::uint32_t> tousLesCours = {simple, parPartie, pere, fils};
  // Each course for each resource, twice in a row (the second ask takes what the first kept, its
  // resources asked the other way round), against a logic made afresh.
  auto verifier = [&] {
    for (int fois = 0; fois < 2; ++fois)
      for (const std::uint32_t cours : tousLesCours)
        for (std::size_t i = 0; i < std::size(ressources); ++i) {
          const TRessource& r = ressources[fois == 0 ? i : std::size(ressources) - 1 - i];
          SCOPED_TRACE(testing::Message() << "course " << cours << " resource " << int{r.Genre} << "/" << r.Numero);
          std::vector<std::uint32_t> m, attendues;
          TPoidsMatieres neuve{source, parametres, matieres};
          neuve.MatieresDuCours(cours, r.Genre, r.Numero, attendues);
          std::vector<std::uint32_t> forcees, forceesAttendues;
          neuve.MatieresDuCoursSurSemaines(cours, r.Genre, r.Numero, true, MotAnnee, forceesAttendues);
          // Before any ask after the write, the entry found in line for the course as read now,
          // in the walk of its own kind, holds the bits of the subjects a logic made afresh gives.
          TCoursMoteur lu;
          ASSERT_TRUE(source.LireCours(cours, lu));
          if (IPoidsMatieres::TParcoursMatieres* propre = gardee.OuvrirParcoursMatieres(r.Genre)) {
            EXPECT_EQ(propre->Genre, r.Genre);
            for (const bool forcer : {false, true})
              if (const IPoidsMatieres::TParcoursMatieres::TEntree* e = propre->EntreeAJour(
                      forcer, std::uint64_t{cours} << 32 | r.Numero, lu.Parente, lu.Matiere)) {
                std::uint64_t bits = 0;
                for (const std::uint32_t x : forcer ? forceesAttendues : attendues) bits |= IPoidsMatieres::BitMatiere(x);
                EXPECT_EQ(e->Bits, bits) << "entry in line" << (forcer ? ", forced" : "");
              }
          }
          gardee.MatieresDuCours(cours, r.Genre, r.Numero, m);
          EXPECT_EQ(m, attendues);
          // Forced, the course's own subject added: against the gathering made afresh.
          gardee.MatieresDuCoursPourRessource(cours, r.Genre, r.Numero, true, forcees);
          EXPECT_EQ(forcees, forceesAttendues) << "forced";
          // Through a walk of the resource's kind opened once, and through one of another kind
          // (the room's for the others, a teacher's for the room), forced or not.
          const std::uint8_t autre = r.Genre == GenreSalle ? GenreProfesseur : GenreSalle;
          for (IPoidsMatieres::TParcoursMatieres* parcours :
               {gardee.OuvrirParcoursMatieres(r.Genre), gardee.OuvrirParcoursMatieres(autre)}) {
            std::vector<std::uint32_t> parcourues, parcouruesForcees;
            gardee.MatieresDuParcours(parcours, cours, r.Genre, r.Numero, false, parcourues);
            gardee.MatieresDuParcours(parcours, cours, r.Genre, r.Numero, true, parcouruesForcees);
            EXPECT_EQ(parcourues, attendues) << "walk";
            EXPECT_EQ(parcouruesForcees, forceesAttendues) << "walk, forced";
            // Asked only among one subject's bits: the subjects as above where they may hold it,
            // nothing where none of them shares its bits.
            for (int k = 2; k <= 9; ++k)
              for (const bool forcer : {false, true}) {
                const std::uint64_t parmi = IPoidsMatieres::BitMatiere(s[k]);
                const std::vector<std::uint32_t>& toutes = forcer ? forceesAttendues : attendues;
                std::vector<std::uint32_t> parmiCelles;
                if (gardee.MatieresDuParcoursParmi(parcours, cours, r.Genre, r.Numero, forcer, parmi, parmiCelles)) {
                  EXPECT_EQ(parmiCelles, toutes) << "among subject " << k << (forcer ? ", forced" : "");
                  continue;
                }
                EXPECT_TRUE(parmiCelles.empty()) << "among subject " << k;
                for (const std::uint32_t m : toutes)
                  EXPECT_EQ(IPoidsMatieres::BitMatiere(m) & parmi, 0u) << "among subject " << k << ": " << m;
              }
          }
        }
  };
  auto matieresDe = [&](std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    std::vector<std::uint32_t> m;
    gardee.MatieresDuCours(cours, genre, ressource, m);
    return m;
  };
  verifier();
  EXPECT_EQ(matieresDe(simple, GenreClasse, classe), liste({s[3]}));
  EXPECT_EQ(matieresDe(simple, GenreProfesseur, p), liste({s[3]}));
  EXPECT_EQ(matieresDe(parPartie, GenreClasse, classe), (std::vector<std::uint32_t>{}));
  // Added to the subjects already there, in their order.
  std::vector<std::uint32_t> deja = liste({s[2], s[4], s[8]});
  gardee.MatieresDuCours(simple, GenreClasse, classe, deja);
  EXPECT_EQ(deja, liste({s[2], s[3], s[4], s[8]}));
  {
    SCOPED_TRACE("a relation's subject: the teacher teaches 2");
    MatiereDeRelation(rp, s[2]);
    verifier();
    EXPECT_EQ(matieresDe(simple, GenreClasse, classe), liste({s[2]}));
  }
  {
    SCOPED_TRACE("the course's subject, its teacher without one: the course's own");
    MatiereDeRelation(rp, 0);
    verifier();
    MatiereDuCours(simple, s[8]);
    verifier();
    EXPECT_EQ(matieresDe(simple, GenreProfesseur, p), liste({s[8]}));
    std::vector<std::uint32_t> forcees;
    gardee.MatieresDuCoursPourRessource(simple, GenreClasse, classe, true, forcees);
    EXPECT_EQ(forcees, liste({s[8]}));
  }
  {
    SCOPED_TRACE("the father's subject, read for its child when forced");
    MatiereDuCours(pere, s[2]);
    verifier();
    std::vector<std::uint32_t> forcees;
    gardee.MatieresDuCoursPourRessource(fils, GenreClasse, classe, true, forcees);
    EXPECT_EQ(forcees, liste({s[2], s[6]}));
  }
  {
    SCOPED_TRACE("a child's subject: the father's subjects follow it");
    MatiereDuCours(fils, s[8]);
    verifier();
    EXPECT_EQ(matieresDe(pere, GenreClasse, classe), liste({s[8]}));
  }
  {
    SCOPED_TRACE("a second child of the father, holding the class");
    const std::uint32_t second = CreerFils(pere, 1);
    MatiereDuCours(second, s[5]);
    AjouterRelation(second, GenreClasse, classe);
    tousLesCours.push_back(second);
    verifier();
    EXPECT_EQ(matieresDe(pere, GenreClasse, classe), liste({s[5], s[8]}));
  }
  {
    SCOPED_TRACE("a part's class: the part moved to the class");
    ClasseDePartie(partie, classe);
    verifier();
    EXPECT_EQ(matieresDe(parPartie, GenreClasse, classe), liste({s[4]}));
  }
  {
    SCOPED_TRACE("courses made after the others were kept, with the first class and the room");
    std::uint32_t nouveau = 0;
    for (int k = 2; k <= 5; ++k) {
      nouveau = CoursDeMatiere(s[k]);
      AjouterRelation(nouveau, GenreClasse, classe);
      AjouterRelation(nouveau, GenreSalle, salle);
      tousLesCours.push_back(nouveau);
    }
    verifier();
    EXPECT_EQ(matieresDe(nouveau, GenreSalle, salle), liste({s[5]}));
  }
  {
    SCOPED_TRACE("a teacher deleted");
    ASSERT_TRUE(TypeQo::Supprimer(Table(GenresRessourcesEssai[GenreProfesseur])->Curseur(), p));
    verifier();
    EXPECT_EQ(matieresDe(simple, GenreProfesseur, p), (std::vector<std::uint32_t>{}));
  }
}

}  // namespace
