// The 56-byte model of a course-resource relation read from outside: the message of each bad
// reference, the genre and the texts held to their bounds, the last value carried whole; and
// the renumbering of the relations' idents.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/courses/CopieCoursFusion.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {

void modeleRcrEcrireU32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

}  // namespace

class RelationCoursRessourceModele : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    cours = CreerCours(Modele());
    for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) ressourcesParGenre[g] = AjouterRessource(g);
    TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
    r.Cours = cours;
    r.GenreRessource = GenreSalle;
    r.Ressource = ressourcesParGenre[GenreSalle];
    r.Ponderation = ponderation;
    r.Ident = 1;
    ASSERT_TRUE(ConvertirVersReseau(GenreRelationCoursRessource, base, &r, modele.data()));
  }
  // The model with the resource of that genre.
  std::array<std::uint8_t, TailleReseauRelationCoursRessource> ModeleDeGenre(std::uint8_t genre) const {
    auto m = modele;
    std::uint32_t ident = 0;
    EXPECT_TRUE(Table(GenresRessourcesEssai[genre])->IdentDeNumero(ressourcesParGenre[genre], ident));
    m[12] = genre;
    modeleRcrEcrireU32(m.data() + 8, ident);
    return m;
  }
  // The failure text of reading the model; empty when it converts.
  std::string Lire(const std::array<std::uint8_t, TailleReseauRelationCoursRessource>& m,
                   TypeRelationCoursRessource* lue = nullptr) const {
    TypeRelationCoursRessource a;
    std::string echec;
    const bool ok = ConvertirVersMemoire(GenreRelationCoursRessource, base, m.data(), &a, &echec);
    if (lue != nullptr) *lue = a;
    return ok ? std::string() : echec;
  }

  std::uint32_t cours = 0;
  std::uint32_t ressourcesParGenre[NombreGenresRessources] = {};
  std::array<std::uint8_t, TailleReseauRelationCoursRessource> modele{};
};

TEST_F(RelationCoursRessourceModele, EachBadReferenceGivesItsMessage) {
  const char* textes[NombreGenresRessources] = {
      "Relation cours ressource: prof invalide", "Relation cours ressource: groupe invalide",
      "Relation cours ressource: classe invalide", "Relation cours ressource: partie invalide",
      "Relation cours ressource: salle invalide"};
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) {
    auto m = ModeleDeGenre(g);
    TypeRelationCoursRessource lue;
    EXPECT_EQ(Lire(m, &lue), "") << int(g);
    EXPECT_EQ(lue.Ressource, ressourcesParGenre[g]);
    modeleRcrEcrireU32(m.data() + 8, 9999);
    EXPECT_EQ(Lire(m), textes[g]);
  }
  struct Cas {
    std::uint32_t Decalage;
    const char* Texte;
  };
  for (const Cas& c : {Cas{4, "Relation cours ressource: cours invalide"},
                       Cas{40, "Relation cours ressource: alternance invalide"},
                       Cas{44, "Relation cours ressource: ponderation invalide"},
                       Cas{48, "Relation cours ressource: matiere invalide"}}) {
    auto m = modele;
    modeleRcrEcrireU32(m.data() + c.Decalage, 9999);
    EXPECT_EQ(Lire(m), c.Texte) << c.Decalage;
  }
  // A genre above 4 is refused whatever the resource, even none.
  for (std::uint32_t ressource : {0u, 1u}) {
    auto m = modele;
    m[12] = 5;
    modeleRcrEcrireU32(m.data() + 8, ressource);
    EXPECT_EQ(Lire(m), "Relation cours ressource: genre invalide");
  }
  // A weighting ident 0 is no weighting.
  auto m = modele;
  modeleRcrEcrireU32(m.data() + 44, 0);
  TypeRelationCoursRessource lue;
  EXPECT_EQ(Lire(m, &lue), "");
  EXPECT_EQ(lue.Ponderation, 0u);
  // Towards the wire, a resource that has no ident.
  lue.Ressource = 777;
  std::array<std::uint8_t, TailleReseauRelationCoursRessource> retour{};
  std::string echec;
  EXPECT_FALSE(ConvertirVersReseau(GenreRelationCoursRessource, base, &lue, retour.data(), &echec));
  EXPECT_EQ(echec, "Relation cours ressource: ressource invalide");
}

TEST_F(RelationCoursRessourceModele, StoredBytesAreHeldToTheirBoundsAndTheLastValueCarriedWhole) {
  auto m = modele;
  m[13] = 200;  // a precision longer than its 16 characters
  std::memset(m.data() + 14, 'x', 16);
  modeleRcrEcrireU32(m.data() + 52, 0x04030201u);
  // Refused from a request; read from the base file, the relation is kept with 16.
  EXPECT_EQ(Lire(m), "NomGroupe : texte trop long");
  TNetGenre* t = TRelationCoursRessource::Table(base);
  TypeRelationCoursRessource lue;
  TErreur* e = t->DeserialiserArticle(m.data(), &lue, TNetQo::DrapeauLectureFichier);
  ASSERT_EQ(e, nullptr) << e->Message();
  EXPECT_EQ(lue.NomGroupe.Longueur, 16);
  EXPECT_EQ(LireTexteCourt(&lue.NomGroupe), std::string(16, 'x'));
  std::array<std::uint8_t, TailleReseauRelationCoursRessource> retour{};
  ASSERT_TRUE(ConvertirVersReseau(GenreRelationCoursRessource, base, &lue, retour.data()));
  m[13] = 16;
  EXPECT_EQ(retour, m);  // byte for byte, the last value whole
}

TEST_F(RelationCoursRessourceModele, RenumberingGivesOneToNAndLeavesTheCounterAtNPlusOne) {
  const std::uint32_t a = AjouterRelation(cours, GenreProfesseur, ressourcesParGenre[GenreProfesseur]);
  const std::uint32_t b = AjouterRelation(cours, GenreSalle, ressourcesParGenre[GenreSalle]);
  const std::uint32_t c = AjouterRelation(cours, GenreClasse, ressourcesParGenre[GenreClasse]);
  TNetGenre* t = TRelationCoursRessource::Table(base);
  ASSERT_EQ(t->Detruire(b), nullptr);
  const std::uint32_t d = AjouterRelation(cours, GenreGroupe, ressourcesParGenre[GenreGroupe]);
  ASSERT_GT(TRelationCoursRessource::GetIdent(base, d), 3u);
  EXPECT_EQ(TRelationCoursRessource::RenumeroterIdents(base), 3u);
  // No relation takes ident 0, which means none.
  EXPECT_EQ(TRelationCoursRessource::GetIdent(base, a), 1u);
  EXPECT_EQ(TRelationCoursRessource::GetIdent(base, c), 2u);
  EXPECT_EQ(TRelationCoursRessource::GetIdent(base, d), 3u);
  EXPECT_EQ(t->GetIdentMax(), 4u);
  EXPECT_EQ(TRelationCoursRessource::NumeroDIdent(base, 3), d);
}

// A change of a normal teaching course hands its resources to the set to refresh when it
// moves them on the grid (possible weeks, duration, week kind, alternation), and the course to
// the engine's list whatever changed; a class council changes nothing there.
TEST_F(RelationCoursRessourceModele, ACourseChangeRefreshesItsResourcesOnlyWhenItMovesThem) {
  const std::uint32_t prof = ressourcesParGenre[GenreProfesseur];
  (void)AjouterRelation(cours, GenreProfesseur, prof);
  TNetGenre* t = TableCours();
  struct Cas {
    const char* Nom;
    void (*Changer)(TypeCours&);
    bool Ressources;
  };
  const Cas cas[] = {
      {"Duree", [](TypeCours& c) { c.Duree += 1; }, true},
      {"DomainePotentiel", [](TypeCours& c) { c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 9); }, true},
      {"Periode", [](TypeCours& c) { c.Periode = PS_SemaineQ; }, true},
      {"Place", [](TypeCours& c) { c.Place += 1; }, false},
      {"Fractionnable", [](TypeCours& c) { c.Fractionnable = 1; }, false},
  };
  for (const Cas& k : cas) {
    listes.Vider();
    TypeCours c = BaseCoursEssai::Lire(cours);
    k.Changer(c);
    ASSERT_EQ(t->Modifier(cours, &c), nullptr) << k.Nom;
    EXPECT_EQ(listes.Ressources.count({GenreProfesseur, prof}), k.Ressources ? 1u : 0u) << k.Nom;
    EXPECT_EQ(listes.Cours.count(cours), 1u) << k.Nom;
  }
  // A class council course: neither list.
  TypeCours conseil = Modele();
  conseil.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t n = CreerCours(conseil);
  (void)AjouterRelation(n, GenreSalle, ressourcesParGenre[GenreSalle]);
  listes.Vider();
  conseil = BaseCoursEssai::Lire(n);
  conseil.Duree += 2;
  ASSERT_EQ(t->Modifier(n, &conseil), nullptr);
  EXPECT_TRUE(listes.Ressources.empty());
  EXPECT_TRUE(listes.Cours.empty());
  // The deletion of a normal teaching course: its resources.
  listes.Vider();
  ASSERT_EQ(t->Detruire(cours), nullptr);
  EXPECT_EQ(listes.Ressources.count({GenreProfesseur, prof}), 1u);
}

// The source base of a merge, with the same reference records as this base (idents 1) and a
// second subject this base lacks.
class RelationCoursRessourceFusion : public RelationCoursRessourceModele {
 protected:
  void SetUp() override {
    RelationCoursRessourceModele::SetUp();
    autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeMatiereEssai mat;
    EcrireTexteCourt(&mat.Libelle, 20, "Histoire");
    m1 = Ajouter(GenreMatiereEssai, &mat);
    EcrireTexteCourt(&mat.Libelle, 20, "Géographie");  // the label and code pair is unique
    m2 = Ajouter(GenreMatiereEssai, &mat);
    TypeNombreEssai nombre;
    nombre.Valeur = 1;
    source = Modele();
    TypeDiscipline disciplineEssai = DisciplineEssai();
    source.Discipline = Ajouter(GenreDisciplineEssai, &disciplineEssai);
    TypeAlternance alternance = AlternanceEssai("e0");
    source.Alternance = Ajouter(GenreAlternanceEssai, &alternance);
    TypeModalite modaliteEssai = ModaliteEssai();
    source.Modalite = Ajouter(GenreModaliteEssai, &modaliteEssai);
    TypePonderationEssai p;
    source.Ponderation = Ajouter(GenrePonderationEssai, &p);
    source.Matiere = m1;
    prof = Ajouter(GenresRessourcesEssai[GenreProfesseur], &nombre);
  }
  void TearDown() override {
    Liberer(autre);
    RelationCoursRessourceModele::TearDown();
  }
  std::uint32_t Ajouter(const TGenreTable& g, void* article) { return AjouterDans(autre, g, article); }
  // A relation of the source's teacher on a source course.
  void AjouterRelationSource(std::uint32_t surCours, const TypeDomaineHebdomadaire& semaines) {
    TypeRelationCoursRessource r;
    r.Cours = surCours;
    r.GenreRessource = GenreProfesseur;
    r.Ressource = prof;
    r.DomaineRelation = semaines;
    r.Matiere = m1;
    r.Alternance = source.Alternance;
    (void)Ajouter(GenreRelationCoursRessource, &r);
  }
  // Merges the courses and relations of the source (merge of a chosen base).
  void Fusionner(std::uint8_t options = 0, TObject* donnees = nullptr) {
    Liberer(FusionnerGenres(base, autre, {&GenreCours, &GenreRelationCoursRessource}, options, donnees));
  }
  // The relations of this base's course of that duration (the courses merged are told apart by
  // their durations).
  std::vector<TypeRelationCoursRessource> RelationsDuCoursDeDuree(std::uint16_t duree) {
    std::vector<TypeRelationCoursRessource> liste;
    void* q = TableCours()->Curseur();
    for (bool ok = TypeQo::Premier(q, 0); ok; ok = TypeQo::Suivant(q, 0))
      if (reinterpret_cast<const TypeCours*>(TableCours()->Article())->Duree == duree)
        for (std::uint32_t n : TRelationCoursRessource::RelationsDuCours(base, TypeQo::ArticleCourant(q)))
          liste.push_back(Relation(n));
    return liste;
  }

  TNetBase* autre = nullptr;
  TypeCours source;
  std::uint32_t m1 = 0, m2 = 0, prof = 0;
};

// A merge copies a relation onto the course the merge copied, its resource found again by
// ident, and drops the relation of a course it did not copy.
TEST_F(RelationCoursRessourceFusion, AMergeFollowsTheCopiedCourse) {
  // A course created in the destination first, so that the copy takes another number.
  const std::uint32_t dejaLa = CreerCours(Modele());
  TypeCours c = source;
  c.Duree = 9;
  const std::uint32_t copie = Ajouter(GenreCours, &c);
  c.Matiere = m2;
  const std::uint32_t laisse = Ajouter(GenreCours, &c);
  for (std::uint32_t surCours : {copie, laisse}) AjouterRelationSource(surCours, Semaines(3, 7));

  const std::uint32_t avant = TRelationCoursRessource::Table(base)->NombreArticles();
  Fusionner();

  ASSERT_EQ(TRelationCoursRessource::Table(base)->NombreArticles(), avant + 1);
  std::uint32_t coursCopie = 0;
  void* q = TableCours()->Curseur();
  for (bool ok = TypeQo::Premier(q, 0); ok; ok = TypeQo::Suivant(q, 0))
    if (reinterpret_cast<const TypeCours*>(TableCours()->Article())->Duree == 9) coursCopie = TypeQo::ArticleCourant(q);
  ASSERT_NE(coursCopie, 0u);
  ASSERT_NE(coursCopie, copie);
  EXPECT_NE(coursCopie, dejaLa);
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCours(base, coursCopie);
  ASSERT_EQ(relations.size(), 1u);
  const TypeRelationCoursRessource relue = Relation(relations[0]);
  EXPECT_EQ(relue.Ressource, ressourcesParGenre[GenreProfesseur]);
  EXPECT_EQ(relue.DomaineRelation, Semaines(3, 7));
  EXPECT_EQ(relue.Matiere, matiere);
  EXPECT_EQ(relue.Alternance, alternance);
}

// A merge into some weeks: a normal course's relation keeps those weeks only and takes the empty
// alternation; a cancelled course's relation keeps its weeks, shifted into this school year
// when the merge asks it, and is not copied when they have no counterpart.
TEST_F(RelationCoursRessourceFusion, AMergeIntoSomeWeeksCutsOrShiftsTheRelationWeeks) {
  TypeCours c = source;
  c.Duree = 9;
  AjouterRelationSource(Ajouter(GenreCours, &c), Semaines(3, 15));
  c.StatutCours = SC_Annule;
  c.Duree = 10;
  c.DomainePotentiel = Semaines(4, 8);  // a cancelled course's weeks are its link's
  AjouterRelationSource(Ajouter(GenreCours, &c), Semaines(4, 8));
  c.Duree = 11;
  c.DomainePotentiel = Semaines(50, 52);
  AjouterRelationSource(Ajouter(GenreCours, &c), Semaines(50, 52));
  auto options = CreerPossede<TOptionsFusionCours>();
  options->AvecSubstituts = true;  // the cancelled courses come too
  options->Semaines = Semaines(10, 20);
  // One week later in this school year; weeks beyond the year have no counterpart.
  options->DecalerDomaine = [](TypeDomaineHebdomadaire& d) {
    if (d.Contient(DerniereSemaineAnnee)) return false;
    TypeDomaineHebdomadaire decale;
    for (std::int32_t k = PremiereSemaineAnnee; k < DerniereSemaineAnnee; ++k)
      if (d.Contient(k)) decale.Inclure(k + 1);
    d = decale;
    return true;
  };
  Fusionner(OptionFusionSurSemaines | OptionFusionDecalerSemaines, options.get());

  const auto normal = RelationsDuCoursDeDuree(9);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(normal[0].DomaineRelation, Semaines(10, 15));
  EXPECT_NE(normal[0].Alternance, alternance);
  EXPECT_EQ(normal[0].Alternance, TAlternance::NumeroVide(base));
  const auto annule = RelationsDuCoursDeDuree(10);
  ASSERT_EQ(annule.size(), 1u);
  EXPECT_EQ(annule[0].DomaineRelation, Semaines(5, 9));
  EXPECT_EQ(annule[0].Alternance, TAlternance::NumeroVide(base));
  EXPECT_TRUE(RelationsDuCoursDeDuree(11).empty());
}

// Without an options object the merge is of the whole year: the relation keeps its weeks and
// its alternation, and a cancelled course's weeks, which cannot be shifted, are not copied.
TEST_F(RelationCoursRessourceFusion, AMergeWithoutOptionsKeepsTheRelation) {
  TypeCours c = source;
  c.Duree = 9;
  AjouterRelationSource(Ajouter(GenreCours, &c), Semaines(3, 15));
  c.StatutCours = SC_Annule;
  c.Duree = 10;
  AjouterRelationSource(Ajouter(GenreCours, &c), Semaines(4, 8));
  Fusionner(OptionFusionSurSemaines | OptionFusionDecalerSemaines);

  const auto normal = RelationsDuCoursDeDuree(9);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(normal[0].DomaineRelation, Semaines(3, 15));
  EXPECT_EQ(normal[0].Alternance, alternance);
  EXPECT_TRUE(RelationsDuCoursDeDuree(10).empty());
}

// The precision entries follow their relations: an entry of a relation the merge did not copy
// is not copied either; the others go in on the copied relation.
TEST_F(RelationCoursRessourceFusion, APrecisionFollowsItsCopiedRelationOnly) {
  TypeCours c = source;
  c.Duree = 9;
  const std::uint32_t copie = Ajouter(GenreCours, &c);
  c.Matiere = m2;
  const std::uint32_t laisse = Ajouter(GenreCours, &c);
  std::uint32_t indice = 4;
  for (std::uint32_t surCours : {copie, laisse}) {
    AjouterRelationSource(surCours, Semaines(3, 7));
    TypeSaisiePrecision s;
    s.NumeroRelationCoursRessource = TRelationCoursRessource::RelationsDuCours(autre, surCours).at(0);
    s.IndiceGroupePrecision = indice++;
    EcrireTexteCourt(&s.NomGroupePrecise, 255, "Latinistes");
    (void)Ajouter(GenreSaisiePrecision, &s);
  }
  Liberer(FusionnerGenres(base, autre, {&GenreCours, &GenreRelationCoursRessource, &GenreSaisiePrecision}));
  TNetGenre* saisies = TableSaisiePrecision(base);
  ASSERT_EQ(saisies->NombreArticles(), 1u);
  const std::vector<TypeRelationCoursRessource> relations = RelationsDuCoursDeDuree(9);
  ASSERT_EQ(relations.size(), 1u);
  const std::vector<std::uint32_t> copiees = SaisiesPrecisionDeRelation(base, TRelationCoursRessource::NumeroDIdent(base, relations[0].Ident));
  ASSERT_EQ(copiees.size(), 1u);
  TypeSaisiePrecision lue;
  ASSERT_TRUE(TypeQo::LireArticle(saisies->Curseur(), copiees[0], &lue));
  EXPECT_EQ(lue.IndiceGroupePrecision, 4u);
  EXPECT_EQ(LireTexteCourt(&lue.NomGroupePrecise), "Latinistes");
}

}  // namespace brevanor::test
