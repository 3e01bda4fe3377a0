// The former tables of student and parent delegates: declared only for a base older than 14,
// their records read from their older layouts, each record read made into a delegate student
// or guardian with the maps of the base, a second record naming the same person mapped to him
// with a warning, and the older convocations naming the student in place of the former record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/OutilsPersonnes.h"
#include "model/councils/ConseilsConversion.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/DeleguesAnciens.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Eleves.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {
namespace {

TVersionLogiciel deleguesVersion(std::uint32_t majeure) { return TVersionLogiciel::Nouvelle("ZOK", majeure, 0, 0, 0); }

class DeleguesAnciens : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    InitialiserElevesConseil();
    InitialiserParentsDEleveConseil();
    InitialiserConvocationsConseil();
    BasePersonnesEssai::SetUp();
    OuvrirVersion(deleguesVersion(13));
  }
  // A fresh base whose header says that version, its tables declared for it.
  void OuvrirVersion(const TVersionLogiciel& version) {
    InstallerServicesEleves(contexte, 0, nullptr);
    Liberer(base);
    base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DefinirEntete(version);
    base->DeclarerTablesDe(RegistreGenresTables());
    services.Base = base;
    InstallerServicesEleves(contexte, 0, &services);
    services.Regime = Reference("REGIME", 0);
    services.RegimeSortie = Reference("REGIMESORTIE", 0);
    vide = Civilite("");
    madame = Civilite("Mme");
  }
  // A former record put in its table, then converted as its reading does: the warning's text.
  template <class T>
  std::string Lire(const TGenreTable& genre, T a, std::uint32_t* numero = nullptr) {
    TNetGenre* t = TableDuGenre(base, genre.Nom);
    EXPECT_NE(t, nullptr);
    if (t == nullptr) return "?";
    const std::uint32_t n = Ajouter(genre, &a);
    if (numero != nullptr) *numero = n;
    // The ident the former base gave it, as its reading keeps it.
    T lu;
    EXPECT_TRUE(TypeQo::LireArticle(t->Curseur(), n, &lu));
    if (a.Ident != 0) {
      lu.Ident = a.Ident;
      EXPECT_TRUE(TypeQo::Modifier(t->Curseur(), n, &lu));
    }
    EXPECT_TRUE(t->AllerA(n));
    TResultat* r = genre.ApresLecture(t, n);
    const std::string texte = TexteResultat(r);
    Liberer(r);
    return texte;
  }
  TypeEleveConseil EleveConseil(std::uint32_t ident, const char* nom, std::uint32_t eleve, std::uint32_t classe) {
    TypeEleveConseil a;
    a.Ident = ident;
    EcrireTexteCourt(&a.Nom, LongueurNomDelegueAncien, nom);
    a.Eleve = eleve;
    a.Classe = classe;
    return a;
  }
  TypeParentDEleveConseil ParentConseil(std::uint32_t ident, const char* nom, std::uint32_t responsable) {
    TypeParentDEleveConseil a;
    a.Ident = ident;
    a.Civilite = madame;
    EcrireTexteCourt(&a.Nom, LongueurNomDelegueAncien, nom);
    a.Responsable = responsable;
    return a;
  }
  TypeEleve LuEleve(std::uint32_t n) {
    TypeEleve e;
    EXPECT_TRUE(TEleve::LireArticle(base, n, e));
    return e;
  }
};

TEST_F(DeleguesAnciens, OnlyABaseOlderThan14DeclaresThemAndADeclarationEmptiesTheMaps) {
  EXPECT_NE(TableDuGenre(base, GenreEleveConseil.Nom), nullptr);
  EXPECT_NE(TableDuGenre(base, GenreParentDEleveConseil.Nom), nullptr);
  const std::uint32_t eleve = Eleve("Roux", "Ana");
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(70, "", eleve, Classe("6A"))), "");
  EXPECT_EQ(EleveDeAncienIdent(base, 70), eleve);
  for (const std::uint32_t majeure : {14u, 15u}) {
    OuvrirVersion(deleguesVersion(majeure));
    EXPECT_EQ(TableDuGenre(base, GenreEleveConseil.Nom), nullptr) << majeure;
    EXPECT_EQ(TableDuGenre(base, GenreParentDEleveConseil.Nom), nullptr) << majeure;
  }
  OuvrirVersion(deleguesVersion(12));
  EXPECT_EQ(EleveDeAncienIdent(base, 70), 0u) << "declared again: the maps are empty";
  EXPECT_EQ(ClassePourEntete(GenreEleveConseil, deleguesVersion(14)), "");
}

// A record naming a student makes him delegate; a second one naming him maps to him too, with
// the warning; a delegate typed by a name of two words that matches no student becomes a new
// delegate student mapped to the record's class; one matching a student takes him.
TEST_F(DeleguesAnciens, StudentDelegatesBecomeDelegateStudents) {
  const std::uint32_t classe = Classe("6A"), roux = Eleve("Roux", "Ana"), vidal = Eleve("Vidal", "Eva");
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(70, "", roux, classe)), "");
  EXPECT_EQ(LuEleve(roux).EstDelegue, 1);
  const std::string avertissement = Lire(GenreEleveConseil, EleveConseil(71, "x", roux, classe));
  EXPECT_NE(avertissement.find("Vazurovo: eleve est deja delegue " + std::to_string(roux)), std::string::npos)
      << avertissement;
  EXPECT_EQ(EleveDeAncienIdent(base, 71), roux) << "mapped all the same";

  const std::uint32_t avant = TEleve::Table(base)->NombreArticles();
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(72, "  Martin Paul ", 0, classe)), "");
  ASSERT_EQ(TEleve::Table(base)->NombreArticles(), avant + 1);
  const std::uint32_t martin = EleveDeAncienIdent(base, 72);
  const TypeEleve m = LuEleve(martin);
  EXPECT_EQ(LireTexteCourt(&m.Nom), "Martin");
  EXPECT_EQ(LireTexteCourt(&m.Prenom), "Paul");
  EXPECT_EQ(m.EstDelegue, 1);
  EXPECT_EQ(ClasseDEleveDelegue(base, martin), classe);
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(73, "Vidal Eva", 0, classe)), "");
  EXPECT_EQ(EleveDeAncienIdent(base, 73), vidal);
  EXPECT_EQ(LuEleve(vidal).EstDelegue, 1);
  EXPECT_EQ(TEleve::Table(base)->NombreArticles(), avant + 1);
  EXPECT_EQ(EleveDeAncienIdent(base, 99), 0u);
  // A name longer than the student's field is cut in whole characters: the student of the
  // first 25 letters is found, accents and all.
  const std::uint32_t long_ = Eleve("Élisabeth-Hélène-Séverine", "Zoé");
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(74, "Élisabeth-Hélène-Séverines Zoé", 0, classe)), "");
  EXPECT_EQ(EleveDeAncienIdent(base, 74), long_);
  EXPECT_EQ(TEleve::Table(base)->NombreArticles(), avant + 2);
}

// A record naming a guardian makes him delegate; a second one naming him maps to him with the
// warning; one typed by name becomes a new delegate guardian without the former civility.
TEST_F(DeleguesAnciens, ParentDelegatesBecomeDelegateGuardians) {
  const std::uint32_t blanc = Responsable("Blanc");
  EXPECT_EQ(Lire(GenreParentDEleveConseil, ParentConseil(80, "", blanc)), "");
  TypeResponsable p;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, blanc, p));
  EXPECT_EQ(p.EstDelegue, 1);
  const std::string avertissement = Lire(GenreParentDEleveConseil, ParentConseil(81, "y", blanc));
  EXPECT_NE(avertissement.find("Vazurovo: Responsable est deja delegue " + std::to_string(blanc)), std::string::npos)
      << avertissement;
  EXPECT_EQ(ResponsableDeAncienIdent(base, 81), blanc);
  EXPECT_EQ(Lire(GenreParentDEleveConseil, ParentConseil(82, "Lefort Jean Marc", 0)), "");
  const std::uint32_t lefort = ResponsableDeAncienIdent(base, 82);
  ASSERT_NE(lefort, 0u);
  ASSERT_NE(lefort, blanc);
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, lefort, p));
  EXPECT_EQ(LireTexteCourt(&p.Nom), "Lefort");
  EXPECT_EQ(LireTexteCourt(&p.Prenoms), "Jean Marc");
  EXPECT_EQ(p.EstDelegue, 1);
}

// The older layouts: a 32-byte student delegate with a name of 19 characters; a 28-byte parent
// delegate without guardian; an unknown class is refused with its text.
TEST_F(DeleguesAnciens, OlderLayouts) {
  const std::uint32_t classe = Classe("6A"), eleve = Eleve("Roux", "Ana");
  const auto poser = [](std::vector<std::uint8_t>& o, std::size_t d, std::uint32_t v) { std::memcpy(o.data() + d, &v, 4); };
  std::vector<std::uint8_t> o(32, 0);
  poser(o, 0, 5);
  o[4] = 19;
  std::memcpy(o.data() + 5, "ABCDEFGHIJKLMNOPQRS", 19);
  poser(o, 24, TEleve::GetIdent(base, eleve));
  poser(o, 28, TNetQo::IdentDeNumeroDe(TableDuGenre(base, "CLASSE"), classe));
  const TVersionLogiciel v11 = TVersionLogiciel::Nouvelle("ZOK", 11, 0, 4, 0);
  const TFormeAncienne* forme = FormePourEntete(GenreEleveConseil, v11);
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(forme->TailleReseau, 32u);
  TypeEleveConseil a;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreEleveConseil, *forme, base, o.data(), &a));
  EXPECT_EQ(a.Ident, 5u);
  EXPECT_EQ(LireTexteCourt(&a.Nom), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(a.Eleve, eleve);
  EXPECT_EQ(a.Classe, classe);
  poser(o, 28, 0);
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenreEleveConseil, *forme, base, o.data(), &a, &echec));
  EXPECT_EQ(echec, "Classe référencée inexistante");

  std::vector<std::uint8_t> p(28, 0);
  poser(p, 0, 6);
  poser(p, 4, TNetQo::IdentDeNumeroDe(TableDuGenre(base, "CIVILITE"), madame));
  p[8] = 5;
  std::memcpy(p.data() + 9, "Blanc", 5);
  const TFormeAncienne* formeParent = FormePourEntete(GenreParentDEleveConseil, v11);
  ASSERT_NE(formeParent, nullptr);
  EXPECT_EQ(formeParent->TailleReseau, 28u);
  TypeParentDEleveConseil b;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreParentDEleveConseil, *formeParent, base, p.data(), &b));
  EXPECT_EQ(LireTexteCourt(&b.Nom), "Blanc");
  EXPECT_EQ(b.Civilite, madame);
  EXPECT_EQ(b.Responsable, 0u);
  EXPECT_EQ(FormePourEntete(GenreParentDEleveConseil, deleguesVersion(13))->TailleReseau, 44u);
}

// A convocation of an older base names the student its former delegate record became; one
// whose former record maps to nobody is read with none and reported.
TEST_F(DeleguesAnciens, OlderConvocationsNameTheStudent) {
  const std::uint32_t classe = Classe("6A"), eleve = Eleve("Roux", "Ana");
  std::uint32_t delegue = 0, perdu = 0;
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(70, "", eleve, classe), &delegue), "");
  TypeEleveConseil sansPersonne = EleveConseil(71, "Zed", 0, classe);
  perdu = Ajouter(GenreEleveConseil, &sansPersonne);
  TNetGenre* convocations = TableDuGenre(base, GenreConvocationConseil.Nom);
  ASSERT_NE(convocations, nullptr);
  ASSERT_NE(convocations->Forme(), nullptr) << "read in its layout before 14";
  TypeConvocationConseil c;
  c.ConseilDeClasse = 1;
  c.GenreConvoque = GPC_Eleve;
  c.RessourceConvoquee = delegue;
  std::uint32_t premiere = 0, seconde = 0;
  EXPECT_EQ(Lire(GenreConvocationConseil, c, &premiere), "");
  c.ConseilDeClasse = 2;
  c.RessourceConvoquee = perdu;
  EXPECT_NE(Lire(GenreConvocationConseil, c, &seconde).find("Eleve référencé inexistant"), std::string::npos);
  std::vector<std::uint32_t> participants;
  for (const std::uint32_t k : {premiere, seconde}) {
    TypeConvocationConseil lue;
    ASSERT_TRUE(TypeQo::LireArticle(convocations->Curseur(), k, &lue));
    participants.push_back(lue.RessourceConvoquee);
  }
  EXPECT_EQ(participants, (std::vector<std::uint32_t>{eleve, 0}));
}

// The conversion of the older base puts each delegate student that its former record gave a
// class into that class when he has none; one who already has a class keeps it.
TEST_F(DeleguesAnciens, TheConversionPutsTheDelegatesIntoTheirClasses) {
  const std::uint32_t sixieme = Classe("6A"), cinquieme = Classe("5B"), vidal = Eleve("Vidal", "Eva");
  ASSERT_TRUE(AffecterEleveARessource(base, cinquieme, vidal, 2, false));
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(72, "Martin Paul", 0, sixieme)), "");
  EXPECT_EQ(Lire(GenreEleveConseil, EleveConseil(73, "Vidal Eva", 0, sixieme)), "");
  const std::uint32_t martin = EleveDeAncienIdent(base, 72);
  ASSERT_NE(martin, 0u);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, martin), 0u);
  TConseilsConversionBase(contexte, base->GetNumero()).RelierElevesAuxClassesDeConseil();
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, martin), sixieme);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, vidal), cinquieme);
}

}  // namespace
}  // namespace brevanor::test
