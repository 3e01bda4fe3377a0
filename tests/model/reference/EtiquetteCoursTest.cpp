// Course labels and course-label relations: the default labels made once and protected only
// while their text is the translation, the deletion of a label with its relations, texts
// unique whatever the case, one label per (course, week) pair given at most once, the
// replacement of a week's label in one order, and the week check of the relations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ChaineUnicode.h"
#include "core/services/Qo.h"
#include "kernel/Traduction.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsSubstituts.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

class EtiquettesCours : public BaseCoursEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreEtiquetteCours, &GenreRelationCoursEtiquette})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseCoursEssai::SetUp();
    ASSERT_NE(TableEtiquetteCours(base), nullptr);
    ASSERT_NE(TableRelationCoursEtiquette(base), nullptr);
  }
  // The (code, element) of a result (0, 0 when nil); frees it.
  static std::pair<std::uint32_t, std::uint32_t> Code(TResultatParCode* r) {
    if (r == nullptr) return {0, 0};
    const std::pair<std::uint32_t, std::uint32_t> c{r->GetCodeSecondaire(), r->GetNumero()};
    Liberer(r);
    return c;
  }
  std::uint32_t Etiquette(const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerEtiquetteCours(base, libelle, &r)) << TexteResultat(r);
    Liberer(r);
    return NumeroDeLibelleEtiquetteCours(base, libelle.substr(0, 40));
  }
  std::uint32_t Relation(std::uint32_t cours, std::uint32_t etiquette, std::uint32_t semaine) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationCoursEtiquette(base, cours, etiquette, semaine, &r)) << TexteResultat(r);
    Liberer(r);
    return ExisteRelationCoursEtiquette(base, cours, etiquette, semaine);
  }
  std::uint32_t NombreEtiquettes() const { return TableEtiquetteCours(base)->NombreArticles(); }
  std::string Verifier(TNetGenre* table) {
    auto o = CreerPossede<TOptionsVerification>(
        OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
    TErreur* e = table->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
};

// The nine default labels come with their codes; made again, nothing is added and the
// order succeeds.
TEST_F(EtiquettesCours, DefaultLabelsAreMadeOnce) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r)) << TexteResultat(r);
  ASSERT_EQ(NombreEtiquettes(), 9u);
  const std::uint32_t absence = NumeroDeLibelleEtiquetteCours(base, "Absence");
  ASSERT_NE(absence, 0u);
  EXPECT_EQ(CodeEtiquetteCours(base, absence), "AB");
  EXPECT_EQ(CodeEtiquetteCours(base, NumeroDeLibelleEtiquetteCours(base, "Cours annulé")), "CA");
  EXPECT_EQ(NumeroDeLibelleEtiquetteCours(base, "absence"), 0u) << "only the exact text answers";
  EXPECT_EQ(EtiquetteCoursProtegee(base, absence, 3), 1u);
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r)) << TexteResultat(r);
  EXPECT_EQ(NombreEtiquettes(), 9u);
  const auto liste = ListeEtiquettesCours(base);
  ASSERT_EQ(liste.size(), 9u);
  EXPECT_EQ(liste.front().first, "?");
}

// A default label is kept from deletion (38) and change (8) unforced; forced, it goes with
// every relation naming it, the other labels' relations stay.
TEST_F(EtiquettesCours, DeletingADefaultLabelTakesItsRelations) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r));
  const std::uint32_t absence = NumeroDeLibelleEtiquetteCours(base, "Absence");
  const std::uint32_t maintenu = NumeroDeLibelleEtiquetteCours(base, "Maintenu");
  const std::uint32_t c1 = CreerCours(Modele(3)), c2 = CreerCours(Modele(9));
  Relation(c1, absence, 4);
  Relation(c2, absence, 5);
  const std::uint32_t autre = Relation(c1, maintenu, 6);
  EXPECT_EQ(EtiquetteCoursProtegee(base, absence, 2), 2u);

  EXPECT_FALSE(SupprimerEtiquetteCours(base, absence, false, &r));
  EXPECT_EQ(Code(r), std::make_pair(38u, absence));
  EXPECT_FALSE(ModifierLibelleEtiquetteCours(base, absence, "Absent", &r));
  EXPECT_EQ(Code(r), std::make_pair(8u, absence));
  EXPECT_FALSE(ModifierCodeEtiquetteCours(base, absence, "AA", &r));
  EXPECT_EQ(Code(r), std::make_pair(8u, absence));
  EXPECT_EQ(RelationsDeEtiquette(base, absence).size(), 2u);

  ASSERT_TRUE(SupprimerEtiquetteCours(base, absence, true, &r, 1)) << TexteResultat(r);
  EXPECT_TRUE(ExisteEtiquetteCours(base, absence)) << "check only";
  EXPECT_EQ(RelationsDeEtiquette(base, absence).size(), 2u);

  ASSERT_TRUE(SupprimerEtiquetteCours(base, absence, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(ExisteEtiquetteCours(base, absence));
  EXPECT_TRUE(RelationsDeEtiquette(base, absence).empty());
  EXPECT_EQ(RelationsDuCours(base, c1), std::vector<std::uint32_t>{autre});
  EXPECT_TRUE(RelationsDuCours(base, c2).empty());
  EXPECT_FALSE(SupprimerEtiquetteCours(base, absence, true, &r));
  EXPECT_EQ(Code(r), std::make_pair(3u, absence));
}

// Texts are unique whatever the case: a creation gives 37, a renaming 4; a label may change
// its own case; texts and codes are cut to 40 and 2.
TEST_F(EtiquettesCours, TextsAreUniqueIgnoringCase) {
  const std::uint32_t sortie = Etiquette("Sortie");
  const std::uint32_t visite = Etiquette("Visite");
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerEtiquetteCours(base, "SORTIE", &r));
  EXPECT_EQ(Code(r), std::make_pair(37u, sortie));
  EXPECT_FALSE(ModifierLibelleEtiquetteCours(base, visite, "sortie", &r));
  EXPECT_EQ(Code(r), std::make_pair(4u, visite));
  EXPECT_EQ(LibelleEtiquetteCours(base, visite), "Visite");
  ASSERT_TRUE(ModifierLibelleEtiquetteCours(base, visite, "VISITE", &r)) << TexteResultat(r);
  EXPECT_EQ(LibelleEtiquetteCours(base, visite), "VISITE");

  ASSERT_TRUE(ModifierCodeEtiquetteCours(base, visite, "VSX", &r)) << TexteResultat(r);
  EXPECT_EQ(CodeEtiquetteCours(base, visite), "VS");
  const std::string long45(45, 'x');
  const std::uint32_t longue = Etiquette(long45);
  ASSERT_NE(longue, 0u);
  EXPECT_EQ(LibelleEtiquetteCours(base, longue), std::string(40, 'x'));

  // A record whose length bytes say more than the field holds reads within its width.
  TypeEtiquetteCours abime;
  abime.Code.Longueur = 200;
  abime.Libelle.Longueur = 255;
  EXPECT_EQ(CodeDe(abime).size(), 2u);
  EXPECT_EQ(LibelleDe(abime).size(), 40u);
}

// Once the translation of a default label changes, the label keeping the former text is an
// ordinary label: it may be renamed and deleted unforced.
TEST_F(EtiquettesCours, ProtectionFollowsTheTranslation) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r));
  const std::uint32_t absence = NumeroDeLibelleEtiquetteCours(base, "Absence");
  TDictionnaire* dictionnaire = TDictionnaire::Obtenir();
  TChaineUnicode* chaine = dictionnaire->ChaineParCle("WinEtiquetteCours_RS_EtiquetteCoursAbsence");
  ASSERT_NE(chaine, nullptr);
  const std::string avant = chaine->GetChaineUTF8();
  chaine->SetChaineUTF8("Absent");
  EXPECT_EQ(EtiquetteCoursProtegee(base, absence, 1), 0u);
  const bool renomme = ModifierCodeEtiquetteCours(base, absence, "AX", &r);
  const auto codeRenomme = Code(r);
  const bool supprime = SupprimerEtiquetteCours(base, absence, false, &r);
  const auto codeSupprime = Code(r);
  chaine->SetChaineUTF8(avant);
  TDictionnaire::Relacher();
  EXPECT_TRUE(renomme) << codeRenomme.first;
  EXPECT_TRUE(supprime) << codeSupprime.first;
  EXPECT_FALSE(ExisteEtiquetteCours(base, absence));
}

// One label on a course once per week (37 with the relation found); on two weeks both are
// kept; a missing course or label gives 30 or 104 with its number.
TEST_F(EtiquettesCours, ALabelIsOnACourseOncePerWeek) {
  const std::uint32_t sortie = Etiquette("Sortie");
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t premiere = Relation(cours, sortie, 10);
  ASSERT_NE(premiere, 0u);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerRelationCoursEtiquette(base, cours, sortie, 10, &r));
  EXPECT_EQ(Code(r), std::make_pair(37u, premiere));
  const std::uint32_t seconde = Relation(cours, sortie, 11);
  EXPECT_NE(seconde, 0u);
  EXPECT_EQ(RelationsDuCours(base, cours), (std::vector<std::uint32_t>{premiere, seconde}));
  EXPECT_EQ(ChercherRelationCoursSemaine(base, cours, 11), seconde);

  TypeRelationCoursEtiquette modele{0, 0, cours + 50, sortie, 12};
  EXPECT_FALSE(CreerRelationCoursEtiquetteSurModele(base, modele, &r));
  EXPECT_EQ(Code(r), std::make_pair(30u, cours + 50));
  modele = {0, 0, cours, sortie + 50, 12};
  EXPECT_FALSE(CreerRelationCoursEtiquetteSurModele(base, modele, &r));
  EXPECT_EQ(Code(r), std::make_pair(104u, sortie + 50));
}

// Putting a label replaces the week's other label and leaves the other weeks; when the new
// label cannot be put, the old one stays; in check-only mode nothing changes.
TEST_F(EtiquettesCours, AssigningALabelReplacesTheWeeksLabel) {
  const std::uint32_t sortie = Etiquette("Sortie"), visite = Etiquette("Visite");
  const std::uint32_t cours = CreerCours(Modele());
  Relation(cours, sortie, 10);
  const std::uint32_t autreSemaine = Relation(cours, sortie, 11);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AffecterEtiquetteCours(base, cours, visite, 10, &r)) << TexteResultat(r);
  const std::uint32_t nouvelle = ChercherRelationCoursSemaine(base, cours, 10);
  TypeRelationCoursEtiquette lue;
  ASSERT_TRUE(LireRelationCoursEtiquette(base, nouvelle, lue));
  EXPECT_EQ(lue.NumeroEtiquette, visite);
  EXPECT_EQ(ExisteRelationCoursEtiquette(base, cours, sortie, 10), 0u);
  EXPECT_NE(ExisteRelationCoursEtiquette(base, cours, sortie, 11), 0u);
  EXPECT_EQ(ChercherRelationCoursSemaine(base, cours, 11), autreSemaine);

  EXPECT_FALSE(AffecterEtiquetteCours(base, cours, visite + 50, 10, &r));
  EXPECT_NE(Code(r).first, 0u);
  EXPECT_EQ(ChercherRelationCoursSemaine(base, cours, 10), nouvelle) << "the failed creation keeps the old label";

  ASSERT_TRUE(AffecterEtiquetteCours(base, cours, sortie, 10, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(ChercherRelationCoursSemaine(base, cours, 10), nouvelle);
  EXPECT_EQ(ExisteRelationCoursEtiquette(base, cours, sortie, 10), 0u);
}

// The checks keep a label on a week the ordinary course was replaced or cancelled on, or on
// its own link's weeks for a replacement course, and remove any other (a week above 55
// included).
TEST_F(EtiquettesCours, TheChecksRemoveLabelsOutsideTheCoursesChangedWeeks) {
  TFauxLiensSubstitut liens(base);
  ServicesSubstituts(contexte, 0).Liens = &liens;
  const std::uint32_t sortie = Etiquette("Sortie");
  const std::uint32_t normal = CreerCours(Modele(3));
  TypeCours m = Modele(9);
  m.StatutCours = SC_Remplacement;
  const std::uint32_t remplacant = CreerCours(m);
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(10);
  semaines.Inclure(12);
  liens.Liens.push_back({normal, remplacant, semaines});

  const std::uint32_t gardee = Relation(normal, sortie, 10);
  const std::uint32_t horsDomaine = Relation(normal, sortie, 11);
  const std::uint32_t semaine60 = Relation(normal, sortie, 60);
  const std::uint32_t substitut = Relation(remplacant, sortie, 12);
  const std::uint32_t substitutHors = Relation(remplacant, sortie, 13);
  const std::string corrige = Verifier(TableRelationCoursEtiquette(base));
  // Each deletion is reported with the relation's number right after the kind's name.
  EXPECT_NE(corrige.find("Suppression du RelationCoursEtiquetteRelationCoursEtiquette : N°" +
                         std::to_string(horsDomaine) + ";"),
            std::string::npos)
      << corrige;
  TNetGenre* t = TableRelationCoursEtiquette(base);
  EXPECT_TRUE(t->Existe(gardee));
  EXPECT_TRUE(t->Existe(substitut));
  EXPECT_FALSE(t->Existe(horsDomaine));
  EXPECT_FALSE(t->Existe(semaine60));
  EXPECT_FALSE(t->Existe(substitutHors));
  EXPECT_EQ(Verifier(t), "");

  // The rule itself, weeks beyond the set's room included.
  EXPECT_FALSE(SemaineEtiquetteAdmise(liens, remplacant, SC_Remplacement, 0xFFFFFFFFu));
  EXPECT_FALSE(SemaineEtiquetteAdmise(liens, normal, SC_EnseignementNormal, 56));
  EXPECT_TRUE(SemaineEtiquetteAdmise(liens, normal, SC_ConseilDeClasse, 80));

  // A deletion the base refuses (opened for consultation) is reported and the relation stays.
  const std::uint32_t refusee = Relation(normal, sortie, 15);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  const std::string refus = Verifier(t);
  EXPECT_NE(refus.find("Suppression impossible pour la RelationCoursEtiquetteRelationCoursEtiquette : N°" +
                       std::to_string(refusee) + ";"),
            std::string::npos)
      << refus;
  EXPECT_TRUE(t->Existe(refusee));
  ServicesSubstituts(contexte, 0).Liens = nullptr;
}

// A merged label of a text the receiving base has (case ignored) maps to it, another is
// created; neither gives an error.
TEST_F(EtiquettesCours, AMergedLabelMapsToTheSameText) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r));
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  for (const char* texte : {"absence", "Sortie"}) {
    TypeEtiquetteCours e;
    EcrireTexteCourt(&e.Libelle, 40, texte);
    EcrireTexteCourt(&e.Code, 2, "ZZ");
    std::uint32_t n = 0;
    ASSERT_EQ(TableEtiquetteCours(autre)->Creer(&e, n), nullptr);
  }
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TableEtiquetteCours(base), TableEtiquetteCours(autre), parametres.get());
  TResultat* erreurs = nullptr;
  parametres->TransfererResultat(erreurs);
  EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
  Liberer(erreurs);
  EXPECT_EQ(NombreEtiquettes(), 10u);
  EXPECT_EQ(NumeroDeLibelleEtiquetteCours(base, "absence"), 0u);
  EXPECT_EQ(CodeEtiquetteCours(base, NumeroDeLibelleEtiquetteCours(base, "Sortie")), "ZZ");
  Liberer(autre);
}

// A merged relation names the copied course and the receiving base's label of the same
// text; one whose label the source lacks is dropped.
TEST_F(EtiquettesCours, AMergedRelationFollowsItsCourseAndLabel) {
  const std::uint32_t sortie = Etiquette("Sortie");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const auto ajouterDans = [&](const TGenreTable& g, void* article) { return AjouterDans(autre, g, article); };
  TypeMatiereEssai mat;
  EcrireTexteCourt(&mat.Libelle, 20, "Histoire");
  TypeNombreEssai nombre;
  nombre.Valeur = 1;
  TypePonderationEssai p;
  TypeCours c = Modele();
  c.Matiere = ajouterDans(GenreMatiereEssai, &mat);
  TypeDiscipline disciplineEssai = DisciplineEssai();
  c.Discipline = ajouterDans(GenreDisciplineEssai, &disciplineEssai);
  TypeAlternance alt = AlternanceEssai("e0");
  c.Alternance = ajouterDans(GenreAlternanceEssai, &alt);
  TypeModalite modaliteEssai = ModaliteEssai();
  c.Modalite = ajouterDans(GenreModaliteEssai, &modaliteEssai);
  c.Ponderation = ajouterDans(GenrePonderationEssai, &p);
  const std::uint32_t cours = ajouterDans(GenreCours, &c);
  TypeEtiquetteCours e;
  EcrireTexteCourt(&e.Libelle, 40, "SORTIE");
  const std::uint32_t etiquette = ajouterDans(GenreEtiquetteCours, &e);
  TypeRelationCoursEtiquette r{0, 0, cours, etiquette, 7};
  (void)ajouterDans(GenreRelationCoursEtiquette, &r);

  const std::uint32_t coursAvant = TableCours()->NombreArticles();
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  for (const TGenreTable* g : {&GenreCours, &GenreEtiquetteCours, &GenreRelationCoursEtiquette})
    (void)TCustomNetTable::Fusionner(Table(*g), TableDuGenre(autre, g->Nom), parametres.get());
  TResultat* erreurs = nullptr;
  parametres->TransfererResultat(erreurs);
  Liberer(erreurs);
  ASSERT_EQ(TableCours()->NombreArticles(), coursAvant + 1);
  EXPECT_EQ(NombreEtiquettes(), 1u);
  const std::vector<std::uint32_t> relations = RelationsDeEtiquette(base, sortie);
  ASSERT_EQ(relations.size(), 1u);
  TypeRelationCoursEtiquette lue;
  ASSERT_TRUE(LireRelationCoursEtiquette(base, relations[0], lue));
  EXPECT_EQ(lue.Semaine, 7u);
  EXPECT_TRUE(TCours::Existe(base, lue.NumeroCours));
  Liberer(autre);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The table's default content is the nine default labels: made once, whatever the number of
// starts; a kind that does not ask for it starts empty.
TEST_F(EtiquettesCours, TheDefaultLabelsComeWithTheTablesDefaultContent) {
  ASSERT_EQ(NombreEtiquettes(), 0u);
  TableEtiquetteCours(base)->Initialiser();
  EXPECT_EQ(NombreEtiquettes(), 9u);
  EXPECT_NE(NumeroDeLibelleEtiquetteCours(base, "Permanence"), 0u);
  TableEtiquetteCours(base)->Initialiser();
  EXPECT_EQ(NombreEtiquettes(), 9u);
  TableRelationCoursEtiquette(base)->Initialiser();
  EXPECT_EQ(TableRelationCoursEtiquette(base)->NombreArticles(), 0u);
}

// The walks make current, relation by relation, the label (a course's walk) or the course (a
// label's walk), and give that table's position back; a non-zero answer stops them; the
// current label's walk, and its text and protection.
TEST_F(EtiquettesCours, WalksMakeTheOtherSideCurrent) {
  const std::uint32_t sortie = Etiquette("Sortie"), visite = Etiquette("Visite");
  const std::uint32_t c1 = CreerCours(Modele(3)), c2 = CreerCours(Modele(9));
  const std::uint32_t r1 = Relation(c1, sortie, 4), r2 = Relation(c1, visite, 5), r3 = Relation(c2, sortie, 6);
  TNetGenre* etiquettes = TableEtiquetteCours(base);
  TNetGenre* cours = TCours::Table(base);
  const auto courant = [](TNetGenre* t) { return TypeQo::ArticleCourant(t->Curseur()); };

  ASSERT_TRUE(etiquettes->AllerA(visite));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> vues;
  EXPECT_EQ(ParcourirRelationsDuCours(base, c1,
                                      [&](std::uint32_t relation) {
                                        vues.emplace_back(relation, courant(etiquettes));
                                        return 0;
                                      }),
            0);
  EXPECT_EQ(vues, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{r1, sortie}, {r2, visite}}));
  EXPECT_EQ(courant(etiquettes), visite);

  ASSERT_TRUE(cours->AllerA(c2));
  vues.clear();
  EXPECT_EQ(ParcourirRelationsDeEtiquette(base, sortie,
                                          [&](std::uint32_t relation) {
                                            vues.emplace_back(relation, courant(cours));
                                            return relation == r1 ? 7 : 0;
                                          }),
            7);
  EXPECT_EQ(vues, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{r1, c1}}));
  EXPECT_EQ(courant(cours), c2);

  ASSERT_TRUE(etiquettes->AllerA(sortie));
  EXPECT_EQ(LibelleEtiquetteCourante(base), "Sortie");
  EXPECT_FALSE(EstEtiquetteParDefautCourante(base));
  std::vector<std::uint32_t> relations;
  (void)ParcourirRelationsDeEtiquetteCourante(base, [&](std::uint32_t relation) {
    relations.push_back(relation);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerRelationCoursEtiquette(base, r3, false, &r)) << TexteResultat(r);
    return 0;
  });
  EXPECT_EQ(relations, std::vector<std::uint32_t>{r1}) << "a relation deleted meanwhile is passed";

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r)) << TexteResultat(r);
  ASSERT_TRUE(etiquettes->AllerA(NumeroDeLibelleEtiquetteCours(base, "Absence")));
  EXPECT_TRUE(EstEtiquetteParDefautCourante(base));
}

}  // namespace brevanor::test
