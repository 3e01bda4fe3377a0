// The daily study-hall headcount on a school built through the orders: a class of 20 (parts A 12
// and B 8, G1 12 and G2 12, A linked to G1) and a class of 30 without lessons, their rows and
// totals on day 0, which changes recompute the study-hall model, and which resources belong to
// which.
#include <gtest/gtest.h>

#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/models/PermanenceJournaliereModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesRelationsBase.h"

namespace brevanor {
namespace {

TEST(EffectifPermanence, LeTexteMarqueLaBorneEtLIncertitude) {
  struct Cas {
    std::int32_t nombre;
    bool majore, exact;
    const char* texte;
  };
  for (const Cas& c : {Cas{0, true, false, "0"}, Cas{0, false, false, "0"}, Cas{18, true, true, "<= 18"},
                       Cas{18, true, false, "<= 18"}, Cas{12, false, false, "12 ?"}, Cas{12, false, true, "12"}}) {
    TypeEffectifPermanence e;
    e.Initialiser(c.nombre, c.majore, c.exact);
    EXPECT_EQ(e.Texte(), c.texte) << c.nombre << c.majore << c.exact;
  }
  TypeEffectifPermanence total, borne;
  total.Initialiser(20, false, true);
  borne.Initialiser(8, true, true);
  total.Combiner(borne);
  EXPECT_EQ(total.Texte(), "<= 28");
}

class PermanenceJournaliere : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    classe30 = Classe("3B", 30);
    const std::vector<std::uint32_t> p = CreerPartitionEssai(base, classe30, "Moitiés", {"3B-a", "3B-b"}, ecole, {12, 18});
    ASSERT_EQ(p.size(), 2u);
    partie12 = p[0];
    semaine = TMethodesDomaine::PremiereSemaine(GrilleDeBase(base).DomainesFrequences[0]);
    // 3A in lessons at steps 0 and 6, G1 busy at step 3; 3B has no lesson.
    CoursA(GenreClasse, classe, 0);
    CoursA(GenreClasse, classe, 6);
    CoursA(GenrePartieDeClasse, g1, 3);
  }
  // The row whose name text is given; fails when none.
  TypeAffichagePermanenceJournaliere Ligne(const TInfosAffichagePemanenceJournaliere& infos, const std::string& nom) {
    TypeAffichagePermanenceJournaliere l;
    for (std::uint32_t r = 1; infos.LireLigne(r, l); ++r)
      if (l.TexteNom() == nom) return l;
    ADD_FAILURE() << "no row " << nom;
    return {};
  }
  std::uint32_t classe30 = 0, partie12 = 0;
  std::int32_t semaine = 1;
};

TEST_F(PermanenceJournaliere, LesLignesDonnentChaqueClasseEtSesPartiesPasAPas) {
  TInfosAffichagePemanenceJournaliere infos(base);
  infos.Calculer(semaine, 0, MotifPlacesSansCours, 0, false, false);
  // A class first, then its parts under it.
  std::vector<std::string> noms;
  TypeAffichagePermanenceJournaliere l;
  for (std::uint32_t r = 1; infos.LireLigne(r, l); ++r) noms.push_back(l.TexteNom());
  EXPECT_EQ(noms, (std::vector<std::string>{"3A", "    <Langues> 3A-g2", "    <Moitiés> 3A-a", "    <Moitiés> 3A-b"}));

  struct Cas {
    const char* ligne;
    std::uint32_t pas;
    const char* texte;
  };
  for (const Cas& c : {
           Cas{"3A", 1, "20"}, Cas{"3A", 2, "20"}, Cas{"3A", 3, "<= 8"}, Cas{"3A", 5, "20"}, Cas{"3A", 6, ""},
           Cas{"    <Moitiés> 3A-a", 3, "12 ?"},  // linked to the busy G1
           Cas{"    <Moitiés> 3A-b", 3, "8"}, Cas{"    <Moitiés> 3A-b", 2, ""},
           Cas{"    <Langues> 3A-g2", 3, "12"},
       })
    EXPECT_EQ(Ligne(infos, c.ligne).TexteEffectifPas(c.pas), c.texte) << c.ligne << " " << c.pas;
  const TypeAffichagePermanenceJournaliere a = Ligne(infos, "3A");
  EXPECT_EQ(a.TexteEffectif(), "(20)");
  EXPECT_FALSE(a.Italique());
  EXPECT_TRUE(Ligne(infos, "    <Moitiés> 3A-a").Italique());
  // Runs of one certainty: 1-2 certain, 3 an upper bound, 4-5 certain.
  EXPECT_EQ(a.DebutPlage(2), 1);
  EXPECT_EQ(a.FinPlage(1), 2);
  EXPECT_EQ(a.DebutPlage(3), 3);
  EXPECT_EQ(a.FinPlage(3), 3);
  EXPECT_EQ(a.FinPlage(4), 5);
  EXPECT_EQ(a.DebutPlage(6), -1);

  // The totals add the class rows only, marked when one of them is a bound.
  for (const Cas& c : {Cas{"", 1, "20"}, Cas{"", 3, "<= 8"}, Cas{"", 5, "20"}, Cas{"", 6, ""}, Cas{"", 0, ""}})
    EXPECT_EQ(infos.TexteTotal(c.pas), c.texte) << c.pas;
}

TEST_F(PermanenceJournaliere, SeulLeChangementDeJourGardeLeModele) {
  TInfosAffichagePemanenceJournaliere infos(base);
  infos.Calculer(semaine, 0, MotifPlacesSansCours, 0, false, false);
  ASSERT_EQ(infos.NombreCalculsModele(), 1u);
  // Day 1 has no lesson: no row, no total, and the same model.
  infos.Calculer(semaine, 1, MotifPlacesSansCours, 0, false, false);
  EXPECT_EQ(infos.NombreCalculsModele(), 1u);
  EXPECT_EQ(infos.NombreLignes(), 0u);
  EXPECT_TRUE(infos.Totaux().empty());
  infos.Calculer(semaine, 0, MotifPlacesSansCours, 0, false, false);
  EXPECT_EQ(infos.NombreCalculsModele(), 1u);
  EXPECT_EQ(infos.NombreLignes(), 4u);

  struct Cas {
    const char* change;
    std::int32_t semaine;
    std::uint8_t motifs, plages;
    bool extraites;
  };
  std::uint32_t calculs = 1;
  for (const Cas& c : {Cas{"week", semaine + 1, MotifPlacesSansCours, 0, false},
                       Cas{"motive", semaine + 1, MotifPlacesSansCours | MotifCoursPermanence, 0, false},
                       Cas{"option", semaine + 1, MotifPlacesSansCours | MotifCoursPermanence, PlageDebutFin, false},
                       Cas{"extracted", semaine + 1, MotifPlacesSansCours | MotifCoursPermanence, PlageDebutFin, true}}) {
    infos.Calculer(c.semaine, 0, c.motifs, c.plages, c.extraites, false);
    EXPECT_EQ(infos.NombreCalculsModele(), ++calculs) << c.change;
  }
  // No class is extracted: nothing counts.
  EXPECT_EQ(infos.NombreLignes(), 0u);
}

TEST_F(PermanenceJournaliere, UnePartieAppartientASaClasseEtAuxPartiesQuiLaLient) {
  struct Cas {
    std::uint8_t genreR;
    std::uint32_t R;
    std::uint8_t genre;
    std::uint32_t r;
    bool liee;
  };
  for (const Cas& c : {Cas{GenreClasse, classe, GenrePartieDeClasse, a, true},
                       Cas{GenreClasse, classe, GenrePartieDeClasse, g2, true},
                       Cas{GenreClasse, classe, GenrePartieDeClasse, partie12, false},
                       Cas{GenrePartieDeClasse, a, GenreClasse, classe, false},
                       Cas{GenreClasse, classe, GenreClasse, classe, false},
                       Cas{GenrePartieDeClasse, a, GenrePartieDeClasse, g1, true},
                       Cas{GenrePartieDeClasse, a, GenrePartieDeClasse, g2, false}})
    EXPECT_EQ(RessourceLiee(base, c.genreR, c.R, c.genre, c.r), c.liee)
        << int(c.genreR) << " " << c.R << " " << int(c.genre) << " " << c.r;
}

TEST(DispositionPlanningPermanence, LaClasseDeTailleDonneLesLargeursEtLesPolices) {
  struct Cas {
    int taille;
    bool grandes;
    int titres, effectif, mois, message;
  };
  for (const Cas& c : {Cas{1, true, 110, 25, 6, 8}, Cas{1, false, 110, 25, 5, 7}, Cas{3, true, 150, 30, 8, 10},
                       Cas{5, false, 165, 32, 8, 9}, Cas{7, true, 195, 36, 10, 10}, Cas{0, true, 110, 25, 6, 8},
                       Cas{9, false, 195, 36, 9, 9}}) {
    const TDispositionPlanningPermanence d = DispositionPlanningPermanence(c.taille, c.grandes);
    EXPECT_EQ(d.LargeurTitres, c.titres) << c.taille;
    EXPECT_EQ(d.LargeurEffectif, c.effectif) << c.taille;
    EXPECT_EQ(d.PoliceMois, c.mois) << c.taille << c.grandes;
    EXPECT_EQ(d.PoliceMessage, c.message) << c.taille << c.grandes;
  }
}

TEST(RectangleTitreColonne, UnTitreTropLargeSEtendDeMoitieDeChaqueCoteEtSeCentreSurLaLimite) {
  struct Cas {
    int gauche, colonne, texte;
    bool surLaLimite;
    int attenduGauche, attenduLargeur;
  };
  for (const Cas& c : {Cas{100, 40, 20, false, 100, 40},   // fits: the column itself
                       Cas{100, 40, 36, false, 100, 40},   // exactly fits with its margin
                       Cas{100, 20, 30, false, 93, 34},    // 14 too wide: 7 on each side
                       Cas{100, 20, 31, false, 93, 35},    // an odd excess: the extra pixel on the right
                       Cas{100, 40, 20, true, 80, 40},     // on the boundary: half a column left
                       Cas{100, 20, 30, true, 83, 34}}) {  // widened, then shifted
    const TRectangleTitreColonne r = RectangleTitreColonne(c.gauche, c.colonne, c.texte, c.surLaLimite);
    EXPECT_EQ(r.Gauche, c.attenduGauche) << c.colonne << " " << c.texte << " " << c.surLaLimite;
    EXPECT_EQ(r.Largeur, c.attenduLargeur) << c.colonne << " " << c.texte << " " << c.surLaLimite;
  }
}

}  // namespace
}  // namespace brevanor
