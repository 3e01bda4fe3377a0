// Links between class parts: the older layout, the reciprocity verifier, the link orders
// (all or nothing for two parts, element-wise for several), the conflict rule and the
// window's commands with scripted answers.
#include <gtest/gtest.h>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {
// A base that writes the layouts a base of 12.5 reads.
class LiensBaseVersion : public TNetBaseZoK {
 public:
  LiensBaseVersion(TContexteApplication* c, const std::string& chemin)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0); }
};
}  // namespace

class LiensParties : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    classe = NouvelleClasse();
    autreClasse = NouvelleClasse();
    a = NouvellePartie(classe, 1);
    b = NouvellePartie(classe, 2);
    c = NouvellePartie(classe, 2);
    ailleurs = NouvellePartie(autreClasse, 3);
  }
  TNetGenre* Liens() const { return TRelationPartiesDeClasse::Table(base); }
  std::uint32_t Inscrire(std::uint32_t p1, std::uint32_t p2, std::uint8_t obligatoire = 0, std::uint8_t manuelle = 0) {
    TypeRelationPartiesDeClasse l;
    l.Partie1 = p1;
    l.Partie2 = p2;
    l.Obligatoire = obligatoire;
    l.CreationManuelle = manuelle;
    return Ajouter(GenreRelationPartiesDeClasse, &l);
  }
  TypeRelationPartiesDeClasse Lien(std::uint32_t p1, std::uint32_t p2) {
    TypeRelationPartiesDeClasse l;
    EXPECT_TRUE(TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, p1, p2), l)) << p1 << "," << p2;
    return l;
  }
  TTroisCodes Lier(std::uint32_t p1, std::uint32_t p2, bool obligatoire, bool manuelle, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = LierLesParties(base, p1, p2, obligatoire, manuelle, &r, mode);
    EXPECT_EQ(ok, r == nullptr);
    return Codes(r);
  }
  std::uint32_t classe = 0, autreClasse = 0, a = 0, b = 0, c = 0, ailleurs = 0;
};

// A base of a version below 13 reads no CreationManuelle: every link has it false.
TEST_F(LiensParties, OlderBaseReadsEveryCreationManuelleFalse) {
  // The file is written as a base of 12.5 writes it (every kind in the layout that version
  // reads: the class parts' too), then read back as one of 12.5.
  Liberer(base);
  base = Creer<LiensBaseVersion>(&contexte, Chemin());
  base->DeclarerTablesDe(RegistreGenresTables());
  a = AjouterRessource(3);
  b = AjouterRessource(3);
  Inscrire(a, b, 1, 1);
  Inscrire(b, a, 0, 1);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  ServicesClasses(contexte, 0) = {};
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0));
  base->DeclarerTablesDe(RegistreGenresTables());
  EXPECT_EQ(Liens()->NomLecteur(), "TNetRelationPartiesDeClasseAvant1300");
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  ServicesClasses(contexte, 0).Classes = &classes;
  ASSERT_EQ(Liens()->NombreArticles(), 2u);
  EXPECT_EQ(Lien(a, b).Obligatoire, 1);
  EXPECT_EQ(Lien(a, b).CreationManuelle, 0);
  EXPECT_EQ(Lien(b, a).CreationManuelle, 0);
}

// A link stored one way is completed with its flags; reverse flags that differ are set;
// a link whose completion fails is deleted; links across classes are deleted.
TEST_F(LiensParties, ReciprocityVerifierCompletesOrDeletes) {
  Inscrire(a, b, 1, 1);
  Inscrire(a, c, 1, 0);
  Inscrire(c, a, 0, 1);
  const std::uint32_t travers = Inscrire(a, ailleurs);
  const std::string signale = VerifierTable(Liens(), false);
  EXPECT_NE(signale.find("Erreur de réciprocité pour la RelationPartiesDeClasse RelationPartiesDeClasse : N°1;"),
            std::string::npos)
      << signale;
  EXPECT_NE(signale.find("NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
                         "RelationPartiesDeClasse  RelationPartiesDeClasse : N°" +
                         std::to_string(travers) + ";"),
            std::string::npos)
      << signale;
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, b, a));
  (void)VerifierTable(Liens(), true);
  const TypeRelationPartiesDeClasse inverse = Lien(b, a);
  EXPECT_EQ(inverse.Obligatoire, 1);
  EXPECT_EQ(inverse.CreationManuelle, 1);
  EXPECT_EQ(Lien(a, c).Obligatoire, Lien(c, a).Obligatoire);
  EXPECT_EQ(Lien(a, c).CreationManuelle, Lien(c, a).CreationManuelle);
  EXPECT_FALSE(Liens()->Existe(travers));
  EXPECT_EQ(VerifierTable(Liens(), true), "");

  // On a base opened for consultation the completion is refused: the link is deleted.
  const std::uint32_t seul = Inscrire(b, c);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  const std::string corrige = VerifierTable(Liens(), true);
  EXPECT_NE(corrige.find("Correction impossible pour le RelationPartiesDeClasse"), std::string::npos) << corrige;
  EXPECT_FALSE(Liens()->Existe(seul));
}

TEST_F(LiensParties, LinkingTwoParts) {
  // A part with itself or across classes: success, nothing written.
  EXPECT_EQ(Lier(a, a, true, false), TTroisCodes{});
  EXPECT_EQ(Lier(a, ailleurs, true, false), TTroisCodes{});
  EXPECT_EQ(Liens()->NombreArticles(), 0u);
  // Linked one way: the other way created, the flags set on both.
  Inscrire(a, b, 0, 0);
  EXPECT_EQ(Lier(a, b, true, true, 1), TTroisCodes{});  // check only
  EXPECT_EQ(Liens()->NombreArticles(), 1u);
  EXPECT_EQ(Lier(a, b, true, true), TTroisCodes{});
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
    EXPECT_EQ(Lien(p, q).Obligatoire, 1);
    EXPECT_EQ(Lien(p, q).CreationManuelle, 1);
  }
  // All or nothing: a refused direction leaves no link the other way.
  classes.Vides.insert({3, c});
  EXPECT_EQ(Lier(b, c, false, true).CodeSecondaire, 5u);
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, b, c));
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, c, b));
  // Several: each element its own order.
  classes.Vides.clear();
  const std::uint32_t d = NouvellePartie(classe, 4);
  classes.Vides.insert({3, d});
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(LierLaPartieAuxParties(base, a, {c, d}, false, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{107, 5, NumeroAucun}));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, c));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, c, a));
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, d));
  // Unlinking removes both directions; a twin creation answers 37.
  TypeRelationPartiesDeClasse modele;
  modele.Partie1 = a;
  modele.Partie2 = c;
  EXPECT_FALSE(CreerRelationPartiesDeClasse(base, modele, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{107, 37, TRelationPartiesDeClasse::Numero(base, a, c)}));
  EXPECT_TRUE(DelierLesParties(base, a, c, &r)) << Codes(r);
  EXPECT_EQ(TRelationPartiesDeClasse::RelationsEntreParties(base, a, c), std::vector<std::uint32_t>{});
  EXPECT_EQ(TRelationPartiesDeClasse::RelationsDePartie(base, a).size(), 2u);  // (a, b) and (b, a)
}

TEST_F(LiensParties, ConflictsByGroupOrCourse) {
  EXPECT_FALSE(TRelationPartiesDeClasse::PartiesIncompatibles(base, a, a));
  EXPECT_FALSE(TRelationPartiesDeClasse::PartiesIncompatibles(base, a, b));
  const std::uint32_t groupe = NouveauGroupe();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, a, 3, &r));
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, b, 3, &r));
  EXPECT_TRUE(TRelationPartiesDeClasse::PartiesIncompatibles(base, a, b));
  std::vector<TObstacleLien> obstacles;
  EXPECT_FALSE(TRelationPartiesDeClasse::LienPossible(base, a, b, &obstacles));
  EXPECT_EQ(obstacles, (std::vector<TObstacleLien>{{a, b, 0, groupe}}));
  // A course of c that a takes part in.
  const std::uint32_t cours = CreerCours(Modele(3, 2));
  AjouterRelation(cours, 3, c);
  EXPECT_FALSE(TRelationPartiesDeClasse::PartiesIncompatibles(base, a, c));
  AjouterRelation(cours, 3, a);
  EXPECT_TRUE(TRelationPartiesDeClasse::PartiesIncompatibles(base, a, c));
}

// The window's answers, scripted.
class TFenetreEssai : public IFenetrePartiesDeClasse {
 public:
  std::vector<TComposanteGroupe> Choix;
  bool Oui = true, Cocher = false;
  std::vector<std::string> Questions, Informations;
  std::string Case;
  std::vector<std::uint32_t> Groupes, Cours, SansEleves;
  std::vector<std::string> Listes;
  std::int32_t Actualisations = 0;
  std::vector<TComposanteGroupe> Selection() override { return Choix; }
  bool Confirmer(const std::string& texte) override { return Questions.push_back(texte), Oui; }
  void Informer(const std::string& texte) override { Informations.push_back(texte); }
  bool InformerAvecCase(const std::string& texte, const std::string& libelle) override {
    Informations.push_back(texte);
    Case = libelle;
    return Cocher;
  }
  void ActualiserAffichages() override { ++Actualisations; }
  void ExtraireGroupes(const std::vector<std::uint32_t>& g) override { Groupes = g; }
  void ExtraireCours(const std::vector<std::uint32_t>& c) override { Cours = c; }
  void AfficherListe(const std::string& nom) override { Listes.push_back(nom); }
  void SupprimerEleves(const std::vector<std::uint32_t>& p) override { SansEleves = p; }
};

TEST_F(LiensParties, ReestablishingTheLinksOfTheSelection) {
  TFenetreEssai fenetre;
  RetablirLiensDesParties(base, fenetre);  // nothing selected: nothing asked
  EXPECT_TRUE(fenetre.Questions.empty());
  fenetre.Choix = {{2, classe}};
  fenetre.Oui = false;
  RetablirLiensDesParties(base, fenetre);
  EXPECT_EQ(Liens()->NombreArticles(), 0u);
  // b and c share a partition (unlinked); a may be linked to b, but a group holds a and c.
  Inscrire(b, c);
  Inscrire(c, b);
  const std::uint32_t groupe = NouveauGroupe();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, a, 3, &r));
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, c, 3, &r));
  fenetre.Oui = true;
  fenetre.Cocher = true;
  RetablirLiensDesParties(base, fenetre);
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));
  EXPECT_EQ(Lien(b, a).CreationManuelle, 1);
  EXPECT_EQ(Lien(b, a).Obligatoire, 0);
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, b, c));
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, c));
  ASSERT_EQ(fenetre.Informations.size(), 1u);
  EXPECT_NE(fenetre.Informations[0].find(" :\r\n\r\n\t"), std::string::npos) << fenetre.Informations[0];
  EXPECT_EQ(fenetre.Groupes, std::vector<std::uint32_t>{groupe});
  EXPECT_EQ(fenetre.Listes, std::vector<std::string>{"GROUPE"});
  EXPECT_GE(fenetre.Actualisations, 1);
}

TEST_F(LiensParties, ReportListsFewPairsOnly) {
  std::vector<TObstacleLien> obstacles;
  for (std::uint32_t i = 1; i <= 5; ++i) obstacles.push_back({i, 100 + i, 7, 0});
  obstacles.push_back({101, 1, 0, 9});  // the same pair the other way
  std::int32_t choix = 0;
  std::string libelle;
  std::string texte = TexteBilanLiens(base, obstacles, choix, libelle);
  EXPECT_EQ(choix, 3);
  EXPECT_NE(texte.find(" :\r\n"), std::string::npos) << texte;
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\t'), 5);
  obstacles.push_back({6, 106, 7, 0});
  texte = TexteBilanLiens(base, obstacles, choix, libelle);
  EXPECT_EQ(texte.substr(texte.size() - 3), ".\r\n");
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\t'), 0);
  obstacles.resize(1);
  (void)TexteBilanLiens(base, obstacles, choix, libelle);
  EXPECT_EQ(choix, 2);
}

TEST_F(LiensParties, RemovingPupilsAsksFirst) {
  TFenetreEssai fenetre;
  fenetre.Choix = {{3, b}, {2, classe}};
  fenetre.Oui = false;
  SupprimerElevesDesParties(base, fenetre);
  EXPECT_TRUE(fenetre.SansEleves.empty());
  ASSERT_EQ(fenetre.Questions.size(), 1u);
  fenetre.Oui = true;
  SupprimerElevesDesParties(base, fenetre);
  EXPECT_EQ(fenetre.SansEleves, (std::vector<std::uint32_t>{b, a, c}));
  fenetre.Choix = {{3, b}};
  SupprimerElevesDesParties(base, fenetre);
  EXPECT_NE(fenetre.Questions[0], fenetre.Questions[2]);  // the text without a class
}

}  // namespace brevanor::test

namespace brevanor::test {

// Merged links: parts found again by ident; a pair that conflicts here stays out.
TEST_F(LiensParties, MergeSkipsConflictingParts) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  std::uint32_t parties[3] = {};
  for (std::uint32_t& p : parties) {
    TypePartieDeClasse n;  // names of their own: unique within partition 0
    EcrireTexteCourt(&n.Nom, LongueurNomPartieDeClasse, "m" + std::to_string(&p - parties));
    EXPECT_EQ(TableDuGenre(autre, "PARTIEDECLASSE")->Creer(&n, p), nullptr);
  }
  for (std::uint32_t autrePartie : {parties[1], parties[2]}) {
    TypeRelationPartiesDeClasse l;
    l.Partie1 = parties[0];
    l.Partie2 = autrePartie;
    l.Obligatoire = 1;
    std::uint32_t n = 0;
    EXPECT_EQ(TableDuGenre(autre, GenreRelationPartiesDeClasse.Nom)->Creer(&l, n), nullptr);
  }
  const std::uint32_t groupe = NouveauGroupe();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, a, 3, &r));
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, c, 3, &r));
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(Liens(), TableDuGenre(autre, GenreRelationPartiesDeClasse.Nom), parametres.get());
  TResultat* resultat = nullptr;
  parametres->TransfererResultat(resultat);
  EXPECT_EQ(resultat, nullptr) << TexteResultat(resultat);
  Liberer(resultat);
  EXPECT_EQ(Lien(a, b).Obligatoire, 1);
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, c));
  Liberer(autre);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The walk makes each link current; a routine that deletes it does not stop the walk.
TEST_F(LiensParties, WalkGoesOnWhenTheRoutineDeletesTheLink) {
  Inscrire(a, b);
  Inscrire(a, c);
  Inscrire(b, a);
  std::vector<std::uint32_t> vues;
  EXPECT_EQ(TRelationPartiesDeClasse::ParcourirPartiesLiees(base, a,
                                                            [&](std::uint32_t, std::uint32_t p) {
                                                              vues.push_back(p);
                                                              TResultatParCode* r = nullptr;
                                                              EXPECT_TRUE(SupprimerRelationPartiesDeClasseCourante(
                                                                  base, false, &r));
                                                              return 0u;
                                                            }),
            0u);
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{b, c}));
  EXPECT_EQ(Liens()->NombreArticles(), 1u);
  ASSERT_TRUE(Table(GenresRessourcesEssai[3])->AllerA(a));
  EXPECT_EQ(TRelationPartiesDeClasse::ParcourirPartiesLieesParPartie2Courante(
                base, [&](std::uint32_t, std::uint32_t p) { return p == b ? 5u : 0u; }),
            5u);
  EXPECT_EQ(TypeQo::ArticleCourant(Table(GenresRessourcesEssai[3])->Curseur()), a);  // position kept
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(LiensParties, PupilsGoIntoPartsOfTheirClassWithoutConflict) {
  const std::uint32_t eleve = 7;
  EXPECT_FALSE(PartieAffectableAEleve(base, a, eleve));  // no class
  classes.Eleves[eleve].first = classe;
  EXPECT_TRUE(PartieAffectableAEleve(base, a, eleve));
  EXPECT_FALSE(PartieAffectableAEleve(base, ailleurs, eleve));
  classes.Eleves[eleve].second = {b};
  const std::uint32_t groupe = NouveauGroupe();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, a, 3, &r));
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, b, 3, &r));
  EXPECT_FALSE(PartieAffectableAEleve(base, a, eleve));  // b, its part, conflicts with a
  EXPECT_TRUE(PartieAffectableAEleve(base, c, eleve));

  std::vector<std::string> messages;
  const auto informer = [&](const std::string& t) { messages.push_back(t); };
  classes.AffectationsRefusees.insert({3, c});
  bool echec = false;
  AffecterEleveAuxPartiesDeSaClasse(base, {a, c, ailleurs}, eleve, echec, informer);
  EXPECT_TRUE(echec);
  EXPECT_EQ(classes.Eleves[eleve].second, (std::vector<std::uint32_t>{b, a}));  // not the other class's part
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\r\n"), std::string::npos);
  classes.AffectationsRefusees.insert({2, autreClasse});
  EXPECT_FALSE(AffecterEleveAvecMessage(base, 2, autreClasse, eleve, informer));
  EXPECT_EQ(messages.size(), 1u);  // a class refused says nothing
}

// A pupil goes into the class of its GEP division; a division no class has drops its class;
// a pupil whose code names no division, or already in that class, stays as it is.
TEST_F(LiensParties, PupilsGoIntoTheClassOfTheirDivision) {
  const std::uint32_t sansDivision = 1, dansDivision = 2, divisionOrpheline = 3, dejaLa = 4;
  classes.DivisionsDesEleves = {{dansDivision, 50}, {divisionOrpheline, 51}, {dejaLa, 50}};
  classes.ClassesDesDivisions = {{50, autreClasse}};
  for (std::uint32_t e : {sansDivision, dansDivision, divisionOrpheline, dejaLa}) classes.Eleves[e].first = classe;
  classes.Eleves[dejaLa].first = autreClasse;
  classes.AvecEleves = true;
  for (std::uint32_t e : {sansDivision, dansDivision, divisionOrpheline, dejaLa})
    EXPECT_TRUE(AffecterEleveASaDivision(base, e)) << e;
  EXPECT_EQ(classes.Eleves[sansDivision].first, classe);
  EXPECT_EQ(classes.Eleves[dansDivision].first, autreClasse);
  EXPECT_EQ(classes.Eleves[divisionOrpheline].first, 0u);
  EXPECT_EQ(classes.Eleves[dejaLa].first, autreClasse);
  EXPECT_EQ(classes.Retraits, (std::vector<std::pair<std::uint32_t, bool>>{{divisionOrpheline, true}}));
  // A refused assignment is reported; a pupil already in the class is not assigned again.
  classes.AffectationsRefusees.insert({2, autreClasse});
  classes.Eleves[dansDivision].first = classe;
  EXPECT_FALSE(AffecterEleveASaDivision(base, dansDivision));
  EXPECT_TRUE(AffecterEleveASaDivision(base, dejaLa));

  // Only a pupil without a class is placed by its division.
  classes.AffectationsRefusees.clear();
  classes.Retraits.clear();
  EXPECT_TRUE(AffecterEleveSansClasse(base, dansDivision));
  EXPECT_EQ(classes.Eleves[dansDivision].first, classe);
  classes.Eleves[dansDivision].first = 0;
  classes.AvecEleves = false;
  EXPECT_TRUE(AffecterEleveSansClasse(base, dansDivision));
  EXPECT_EQ(classes.Eleves[dansDivision].first, autreClasse);
  classes.Eleves[divisionOrpheline].first = 0;
  EXPECT_TRUE(AffecterEleveSansClasse(base, divisionOrpheline));
  EXPECT_EQ(classes.Retraits, (std::vector<std::pair<std::uint32_t, bool>>{{divisionOrpheline, false}}));
}

// The dump shows the two flags as the translated words.
TEST_F(LiensParties, TheDumpShowsTheFlagsAsWords) {
  EXPECT_EQ(DecrireArticle(Liens(), Inscrire(a, b, 1, 0), (1u << 5) | (1u << 6)),
            "RelationPartiesDeClasse : Obligatoire = Vrai; Création manuelle = Faux;");
  EXPECT_EQ(DecrireArticle(Liens(), Inscrire(b, a, 0, 1), (1u << 5) | (1u << 6)),
            "RelationPartiesDeClasse : Obligatoire = Faux; Création manuelle = Vrai;");
}

}  // namespace brevanor::test
