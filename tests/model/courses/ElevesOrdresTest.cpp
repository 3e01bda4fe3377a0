// The student orders: every field order (value written, text cut to its width, checking only
// writes nothing, a missing student 3), references travelling as idents, the year orders and
// their array forms, the address line, the modification from a model, the request layouts of
// the record orders, the delegates, the detaching from a guardian, the change of school year and
// the leaving treatment on the kinds they reach, and the procedures (Sur forms, creation found
// again).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsRequetes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesOrdres.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Mef.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/classparts/OrdresAbstraits.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TValeur = std::variant<std::uint32_t, double, std::string, bool>;

void Poser(TOrdreDBReseauModal* o, std::int32_t i, const TValeur& v) {
  if (const auto* c = std::get_if<std::uint32_t>(&v))
    o->SetCardinal(i, *c);
  else if (const auto* d = std::get_if<double>(&v))
    o->SetReel(i, *d);
  else if (const auto* b = std::get_if<bool>(&v))
    o->SetBooleen(i, *b);
  else
    o->SetChaine(i, std::get<std::string>(v));
}

template <std::uint32_t N>
std::string Texte(const TTexteCourt<N>& champ) {
  return LireTexteCourt(&champ);
}

std::vector<std::uint32_t> Elements(const TArrayOfNumero& t) {
  std::vector<std::uint32_t> v;
  VersTableauDynamique(t, v);
  return v;
}

}  // namespace

class ElevesOrdresEssai : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    BasePersonnesEssai::SetUp();
    services.Divisions["DIV1"] = 7;
    contexte.DefinirHorloge([] { return 46000.5; });
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BasePersonnesEssai::TearDown();
  }
  TNetGenre* Eleves() { return TEleve::Table(base); }
  // An order of the class on student N (or on the array), its parameters set in order.
  TOrdreDBReseauModal* Ordre(const char* classe, std::uint32_t eleve, std::vector<TValeur> valeurs,
                             std::uint8_t mode = 0, TArrayOfNumero* tableau = nullptr) {
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreEleve, classe, Eleves(), mode, tableau);
    EXPECT_NE(o, nullptr) << classe;
    if (o == nullptr) return nullptr;
    if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(eleve);
    for (std::size_t i = 0; i < valeurs.size(); ++i) Poser(o, static_cast<std::int32_t>(i), valeurs[i]);
    return o;
  }
  TTroisCodes Executer(const char* classe, std::uint32_t eleve, std::vector<TValeur> valeurs, std::uint8_t mode = 0,
                       TArrayOfNumero* tableau = nullptr) {
    return ExecuterOrdreCodes(Ordre(classe, eleve, std::move(valeurs), mode, tableau));
  }
  std::uint32_t Courant() { return TypeQo::ArticleCourant(Eleves()->Curseur()); }
  std::uint32_t Delegue(std::string_view nom) {
    TypeEleve e = Modele(nom);
    e.EstDelegue = 1;
    return Eleve(e);
  }
  // The guardians-of-a-student record of the student (0: none).
  void Responsables(std::uint32_t eleve, std::uint32_t premier, std::uint32_t second) {
    TypeResponsablesEleve re;
    re.Eleve = eleve;
    re.Responsable1 = premier;
    re.Responsable2 = second;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, re, &r)) << TexteResultat(r);
    Liberer(r);
  }
  // A meeting of the student with the guardians given.
  std::uint32_t Rencontre(std::uint32_t eleve, std::initializer_list<std::uint32_t> responsables) {
    const std::uint32_t n = Dependant(DependantRencontre, eleve);
    for (std::uint32_t g : responsables) (void)Dependant(DependantLienRencontre, n, g);
    return n;
  }
  void AnneeScolaire(double debut, double fin) {
    grille.Valeur.DebutAnnee = debut;
    grille.Valeur.FinAnnee = fin;
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  void GestionParEleve(bool oui) { base->Infos().InfosGestionEleves[0] = oui ? 1 : 0; }
  // The stored form of a student (its fields, none of the memory's padding).
  std::vector<std::uint8_t> Stocke(std::uint32_t n) {
    std::vector<std::uint8_t> octets(TailleReseauEleve, 0);
    const TypeEleve e = Lire(n);
    EXPECT_TRUE(ConvertirVersReseau(GenreEleve, base, &e, octets.data()));
    return octets;
  }
  static std::string Scolarite(const TypeInfosScolarite& s) {
    return testing::PrintToString(std::vector<double>{double(s.MEF), double(s.Redoublant), double(s.Regime),
                                                      double(s.RegimeSortie), double(s.StatutEleve),
                                                      s.DateDebutScolarite, s.DateFinScolarite}) +
           LireTexteCourt(&s.NomClasse);
  }

  TGrilleFixe grille;
};

// Every field order of one field: the value reaches the field (a text cut to its width),
// checking only writes nothing, a student that does not exist gives 3.
TEST_F(ElevesOrdresEssai, FieldOrdersWriteCutAndRefuse) {
  const std::uint32_t ville = Reference("VILLE", 1), pays = Reference("PAYS", 1), gep = Reference("ELEVEGEP", 1);
  const std::uint32_t provenance = Reference("PROVENANCE", 1), motif = Reference("MOTIFSORTIE", 1);
  const std::uint32_t etablissement = Reference("ETABLISSEMENT", 1);
  const std::string long60(70, 'e');
  using L = std::function<TValeur(const TypeEleve&)>;
  const auto texte = [](auto membre) {
    return L([membre](const TypeEleve& e) { return LireTexteCourt(&(e.*membre)); });
  };
  const auto nombre = [](auto membre) {
    return L([membre](const TypeEleve& e) { return static_cast<std::uint32_t>(e.*membre); });
  };
  const auto reel = [](auto membre) { return L([membre](const TypeEleve& e) { return e.*membre; }); };
  struct TCas {
    const char* Classe;
    TValeur Valeur;
    TValeur Attendu;
    L Lire;
  } cas[] = {
      {"TOrdreModifierNomEleve", std::string(30, 'n'), std::string(25, 'n'), texte(&TypeEleve::Nom)},
      {"TOrdreModifierPrenomEleve", std::string("Jean-Baptiste Emmanuel Xavier"),
       std::string("Jean-Baptiste Emmanuel Xa"), texte(&TypeEleve::Prenom)},
      {"TOrdreModifierPrenom2Eleve", std::string("Paul"), std::string("Paul"), texte(&TypeEleve::Prenom2)},
      {"TOrdreModifierPrenom3Eleve", std::string("Louis"), std::string("Louis"), texte(&TypeEleve::Prenom3)},
      {"TOrdreModifierNumeroNationalEleve", std::string("0123456789ABCDEFGH"), std::string("0123456789ABCDEF"),
       texte(&TypeEleve::NumeroNational)},
      {"TOrdreModifierNumeroDansEtablissementEleve", std::string("123456789012"), std::string("12345678901"),
       texte(&TypeEleve::NumeroDansEtablissement)},
      {"TOrdreModifierEmailEleve", long60, std::string(60, 'e'), texte(&TypeEleve::Email)},
      {"TOrdreModifierTelephoneEleve", std::string("01 02 03 04 05 06 07 08"), std::string("01 02 03 04 05 06 07"),
       texte(&TypeEleve::Telephone)},
      {"TOrdreModifierCodePostalEleve", std::string("750011"), std::string("75001"), texte(&TypeEleve::CodePostal)},
      {"TOrdreModifierNomDivisionGEPEleve", std::string("DIV1"), std::string("DIV1"),
       texte(&TypeEleve::NomDivisionGEP)},
      {"TOrdreModifierIdPrvEleve", std::uint32_t{4242}, std::uint32_t{4242}, nombre(&TypeEleve::IdPrv)},
      {"TOrdreModifierDateEleve", 39000.5, 39000.5, reel(&TypeEleve::Date)},
      {"TOrdreModifierDateSortieEtablissementEleve", 46000.0, 46000.0, reel(&TypeEleve::DateSortieEtablissement)},
      {"TOrdreModifierSexeEleve", std::uint32_t{1}, std::uint32_t{1}, nombre(&TypeEleve::Sexe)},
      {"TOrdreModifierAvecSMSEleve", std::uint32_t{1}, std::uint32_t{1}, nombre(&TypeEleve::AvecSMS)},
      {"TOrdreModifierAdhesionTransportEleve", std::uint32_t{1}, std::uint32_t{1},
       nombre(&TypeEleve::AdhesionTransport)},
      {"TOrdreModifierEstDelegueEleve", std::uint32_t{1}, std::uint32_t{1}, nombre(&TypeEleve::EstDelegue)},
      {"TOrdreModifierVilleNaissanceEleve", ville, ville, nombre(&TypeEleve::VilleNaissance)},
      {"TOrdreModifierPaysNatEleve", pays, pays, nombre(&TypeEleve::PaysNat)},
      {"TOrdreModifierPaysNaissanceEleve", pays, pays, nombre(&TypeEleve::PaysNaissance)},
      {"TOrdreModifierEleveGEPEleve", gep, gep, nombre(&TypeEleve::EleveGEP)},
      {"TOrdreModifierVilleEleve", ville, ville, nombre(&TypeEleve::Ville)},
      {"TOrdreModifierPaysEleve", pays, pays, nombre(&TypeEleve::Pays)},
      {"TOrdreModifierProvenanceEleve", provenance, provenance, nombre(&TypeEleve::Provenance)},
      {"TOrdreModifierMotifSortieEleve", motif, motif, nombre(&TypeEleve::MotifSortie)},
      {"TOrdreModifierNumeroDefautEtablissementEleve", etablissement, etablissement,
       nombre(&TypeEleve::NumeroDefautEtablissement)},
  };
  const std::uint32_t n = Eleve("Martin");
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Classe);
    const TValeur avant = c.Lire(Lire(n));
    EXPECT_EQ(Executer(c.Classe, n, {c.Valeur}, 1), TTroisCodes{});
    EXPECT_EQ(c.Lire(Lire(n)), avant);
    EXPECT_EQ(Executer(c.Classe, n, {c.Valeur}), TTroisCodes{});
    EXPECT_EQ(c.Lire(Lire(n)), c.Attendu);
    EXPECT_EQ(Executer(c.Classe, 99, {c.Valeur}), (TTroisCodes{ModuleEleve, 3, 99}));
  }
  // A reference that names nothing is refused (11) and leaves the field.
  EXPECT_EQ(Executer("TOrdreModifierVilleEleve", n, {std::uint32_t{777}}), (TTroisCodes{ModuleEleve, 11, NumeroAucun}));
  EXPECT_EQ(Lire(n).Ville, ville);
  // A GEP division name must name a division of the base.
  EXPECT_EQ(Executer("TOrdreModifierNomDivisionGEPEleve", n, {std::string("AUTRE")}).CodeSecondaire, 11u);
}

// References travel as the referenced record's ident and come back as its number; 0 stays 0
// without the conversion flag; a number without record sets the flag (the order refuses with
// 11) and travels as 0. The year orders convert the value that follows _GenreAnnee.
TEST_F(ElevesOrdresEssai, ReferencesTravelAsIdents) {
  const std::uint32_t n = Eleve("Petit");
  (void)Reference("VILLE", 1);
  const std::uint32_t ville = Reference("VILLE", 2);
  const std::uint32_t identVille = TNetQo::IdentDeNumeroDe(Table(*GenreParNom("VILLE")), ville);
  TypeMEF m = TMEF::Vierge(base);
  EcrireTexteCourt(&m.Code, LongueurCodeMEF, "M1");
  const std::uint32_t mef = Ajouter(GenreMEF, &m);
  struct TCas {
    const char* Classe;
    std::vector<TValeur> Valeurs;
    std::int32_t Indice;
    bool Erreur;
    std::uint32_t Relu;
  } cas[] = {
      {"TOrdreModifierVilleEleve", {std::uint32_t{0}}, 0, false, 0},
      {"TOrdreModifierVilleEleve", {ville}, 0, false, ville},
      {"TOrdreModifierVilleEleve", {std::uint32_t{ville + 50}}, 0, true, 0},
      {"TOrdreModifierMEFEleve", {std::uint32_t{1}, mef}, 1, false, mef},
      {"TOrdreModifierMEFEleve", {std::uint32_t{1}, std::uint32_t{mef + 9}}, 1, true, 0},
      {"TOrdreModifierRegimeEleve", {std::uint32_t{0}, services.Regime}, 1, false, services.Regime},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Classe << " " << c.Relu << " " << c.Erreur);
    TPossede<TOrdreDBReseauModal> o(Ordre(c.Classe, n, c.Valeurs));
    const std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
    EXPECT_EQ(o->GetErreurConversion(), c.Erreur);
    if (c.Relu == ville && !c.Erreur) {
      EXPECT_EQ(o->GetCardinal(0), identVille);
    }
    TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, c.Classe, octets);
    EXPECT_FALSE(relu->GetErreurConversion());
    EXPECT_EQ(relu->GetCardinal(c.Indice), c.Relu);
    if (c.Indice == 1) {
      EXPECT_EQ(relu->GetCardinal(0), std::get<std::uint32_t>(c.Valeurs[0]));
    }
    // The order whose reference did not convert refuses; the one read back does the change.
    if (c.Erreur)
      EXPECT_EQ(ExecuterOrdreCodes(o.release()), (TTroisCodes{ModuleEleve, 11, NumeroAucun}));
    else
      EXPECT_NO_THROW(relu.release()->ExecuterEnLocal());
  }
  EXPECT_EQ(Lire(n).InfosScolarite[1].MEF, mef);

  // The array form converts the same value.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  tableau->Ajouter(n);
  TPossede<TOrdreDBReseauModal> o(Ordre("TOrdreModifierMEFTableauEleves", 0, {std::uint32_t{0}, mef}, 0, tableau.get()));
  TPossede<TOrdreDBReseauModal> relu =
      RelireRequete(contexte, "TOrdreModifierMEFTableauEleves", OctetsRequete(contexte, o.get()));
  EXPECT_FALSE(relu->GetErreurConversion());
  EXPECT_EQ(relu->GetCardinal(1), mef);
  o->SetCardinal(1, mef + 9);
  (void)OctetsRequete(contexte, o.get());
  EXPECT_TRUE(o->GetErreurConversion());
}

// Each year order writes the field of the year kind given only (a date, the repeat mark, a
// class name cut to 16); its array form in mode 2 writes every student that passes and leaves
// the failed numbers in the array.
TEST_F(ElevesOrdresEssai, YearOrdersWriteOnlyTheirYear) {
  const std::uint32_t a = Eleve("Adam"), b = Eleve("Blanc");
  EXPECT_EQ(Executer("TOrdreModifierRedoublantEleve", a, {std::uint32_t{1}, true}), TTroisCodes{});
  EXPECT_EQ(Executer("TOrdreModifierDateDebutScolariteEleve", a, {std::uint32_t{0}, 46000.0}), TTroisCodes{});
  EXPECT_EQ(Executer("TOrdreModifierDateFinScolariteEleve", a, {std::uint32_t{1}, 46300.0}), TTroisCodes{});
  EXPECT_EQ(Executer("TOrdreModifierNomClasseEleve", a, {std::uint32_t{1}, std::string("TERMINALE GENERALE 1")}),
            TTroisCodes{});
  EXPECT_EQ(Executer("TOrdreModifierNomClasseEleve", a, {std::uint32_t{2}, std::string("X")}),
            (TTroisCodes{ModuleEleve, 11, NumeroAucun}));
  TypeEleve e = Lire(a);
  EXPECT_EQ(e.InfosScolarite[1].Redoublant, 1u);
  EXPECT_EQ(e.InfosScolarite[0].Redoublant, 0u);
  EXPECT_EQ(e.InfosScolarite[0].DateDebutScolarite, 46000.0);
  EXPECT_EQ(e.InfosScolarite[1].DateDebutScolarite, 0.0);
  EXPECT_EQ(e.InfosScolarite[1].DateFinScolarite, 46300.0);
  EXPECT_EQ(e.InfosScolarite[0].DateFinScolarite, 0.0);
  EXPECT_EQ(LireTexteCourt(&e.InfosScolarite[1].NomClasse), "TERMINALE GENERA");
  EXPECT_EQ(LireTexteCourt(&e.InfosScolarite[0].NomClasse), "");

  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : {a, 99u, b}) tableau->Ajouter(n);
  const TTroisCodes c =
      Executer("TOrdreModifierNomClasseTableauEleves", 0, {std::uint32_t{0}, std::string("3B")}, 2, tableau.get());
  EXPECT_EQ(c.Code, ModuleEleve);
  EXPECT_EQ(c.CodeSecondaire, 4u);
  EXPECT_EQ(Elements(*tableau), std::vector<std::uint32_t>{99});
  EXPECT_EQ(Texte(Lire(a).InfosScolarite[0].NomClasse), "3B");
  EXPECT_EQ(Texte(Lire(b).InfosScolarite[0].NomClasse), "3B");
  EXPECT_EQ(Texte(Lire(b).InfosScolarite[1].NomClasse), "");

  // A field array order the same way, and the procedures of the year kind.
  TPossede<TArrayOfNumero> deux(Creer<TArrayOfNumero>());
  for (std::uint32_t n : {a, b}) deux->Ajouter(n);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::ModifierSexeTableau(base, deux.get(), true, &r, 2)) << TexteResultat(r);
  EXPECT_EQ(deux->NombreElements(), 0);
  for (std::uint32_t n : {a, b}) deux->Ajouter(n);
  EXPECT_TRUE(TEleve::ModifierRedoublantTableau(base, deux.get(), true, 0, &r)) << TexteResultat(r);
  EXPECT_EQ(Lire(b).Sexe, 1u);
  EXPECT_EQ(Lire(b).InfosScolarite[0].Redoublant, 1u);
  EXPECT_EQ(Lire(b).InfosScolarite[1].Redoublant, 0u);
}

// The address order writes the line of its number, cut to 32; a number outside 1 to 4 is
// refused (4) and writes nothing.
TEST_F(ElevesOrdresEssai, AddressLineByNumber) {
  const std::uint32_t n = Eleve("Roux");
  for (std::uint32_t ligne : {1u, 2u, 3u, 4u})
    EXPECT_EQ(Executer("TOrdreModifierAdresseEleve", n, {"ligne " + std::to_string(ligne), ligne}), TTroisCodes{});
  EXPECT_EQ(Executer("TOrdreModifierAdresseEleve", n, {std::string(40, 'x'), std::uint32_t{2}}), TTroisCodes{});
  for (std::uint32_t ligne : {0u, 5u})
    EXPECT_EQ(Executer("TOrdreModifierAdresseEleve", n, {std::string("hors"), ligne}),
              (TTroisCodes{ModuleEleve, 4, n}));
  const TypeEleve e = Lire(n);
  EXPECT_EQ(LireTexteCourt(&e.Adresse1), "ligne 1");
  EXPECT_EQ(LireTexteCourt(&e.Adresse2), std::string(32, 'x'));
  EXPECT_EQ(LireTexteCourt(&e.Adresse3), "ligne 3");
  EXPECT_EQ(LireTexteCourt(&e.Adresse4), "ligne 4");
}

// The modification from a model writes every field, the name, first name and birth date too,
// keeping the position and the ident; another student's name, first name and date: 37.
TEST_F(ElevesOrdresEssai, ModelModificationKeepsOnlyPositionAndIdent) {
  const std::uint32_t a = Eleve("Durand", "Anne", 41000), b = Eleve("Morel", "Luc", 41000);
  const TypeEleve avant = Lire(a);
  TypeEleve m = Modele("Durand-Morel", "Anne", 41001);
  m.Ident = 999;
  m.Position = 77;
  EcrireTexteCourt(&m.Email, LongueurEmailEleve, "anne@exemple.fr");
  ASSERT_TRUE(Eleves()->AllerA(a));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::ModifierSurModele(base, m, &r)) << TexteResultat(r);
  const TypeEleve apres = Lire(a);
  EXPECT_EQ(LireTexteCourt(&apres.Nom), "Durand-Morel");
  EXPECT_EQ(apres.Date, 41001.0);
  EXPECT_EQ(LireTexteCourt(&apres.Email), "anne@exemple.fr");
  EXPECT_EQ(apres.Ident, avant.Ident);
  EXPECT_EQ(apres.Position, avant.Position);
  EXPECT_EQ(TEleve::ChercherNomPrenomDate(base, "durand-morel", "anne", 41001), a);

  const TypeEleve copie = Modele("Morel", "Luc", 41000);
  ASSERT_TRUE(Eleves()->AllerA(a));
  EXPECT_FALSE(TEleve::ModifierSurModele(base, copie, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 37, b}));
  Liberer(r);
  EXPECT_EQ(Texte(Lire(a).Nom), "Durand-Morel");
}

// The delegate creation holds the 584 record bytes before the mode and the table's name, the
// plain creation after them; both read back to the same record, the class back to its number.
TEST_F(ElevesOrdresEssai, DelegateRequestHoldsTheRecordFirst) {
  const std::uint32_t classe = AjouterNombre(GenreTableClasse, 20);
  const TypeEleve e = Modele("Durand", "Anne", 41000);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
  const auto requete = [&](const char* classeOrdre, std::uint32_t numeroClasse) {
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreEleve, classeOrdre, Eleves(), 0));
    dynamic_cast<TOrdreGenreCreation*>(o.get())->Modele.assign(p, p + sizeof e);
    if (numeroClasse != 0) o->SetCardinal(0, numeroClasse);
    std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
    EXPECT_EQ(o->GetErreurConversion(), numeroClasse == 999);
    return octets;
  };
  std::vector<std::uint8_t> stocke(TailleReseauEleve);
  ASSERT_TRUE(ConvertirVersReseau(GenreEleve, base, &e, stocke.data()));
  const std::string table = Eleves()->GetNom();
  const auto position = [](const std::vector<std::uint8_t>& octets, const std::vector<std::uint8_t>& motif) {
    return std::search(octets.begin(), octets.end(), motif.begin(), motif.end()) - octets.begin();
  };
  const std::vector<std::uint8_t> nomTable(table.begin(), table.end());

  const std::vector<std::uint8_t> simple = requete("TOrdreCreerEleveSurModele", 0);
  const std::vector<std::uint8_t> delegue = requete("TOrdreCreerEleveDelegueSurModele", classe);
  ASSERT_LT(position(simple, stocke), static_cast<std::ptrdiff_t>(simple.size()));
  ASSERT_LT(position(delegue, stocke), static_cast<std::ptrdiff_t>(delegue.size()));
  EXPECT_GT(position(simple, stocke), position(simple, nomTable));
  EXPECT_LT(position(delegue, stocke), position(delegue, nomTable));

  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, "TOrdreCreerEleveDelegueSurModele", delegue, &toutLu);
  EXPECT_TRUE(toutLu);
  EXPECT_FALSE(relu->GetErreurConversion());
  EXPECT_EQ(relu->GetCardinal(0), classe);
  TypeEleve lu;
  const auto& modele = dynamic_cast<TOrdreGenreCreation*>(relu.get())->Modele;
  ASSERT_EQ(modele.size(), sizeof lu);
  std::memcpy(&lu, modele.data(), sizeof lu);
  EXPECT_EQ(LireTexteCourt(&lu.Nom), "Durand");
  EXPECT_EQ(lu.InfosScolarite[1].Regime, services.Regime);

  // A class without record sets the flag; the created order refuses with 54.
  (void)requete("TOrdreCreerEleveDelegueSurModele", 999);
}

// A delegate is created from the model with its mark, becomes current and is linked to its
// class; a class without record 54; with no class the link is refused: the creation fails (5)
// and its transaction leaves no student.
TEST_F(ElevesOrdresEssai, DelegateCreationLinksItsClass) {
  const std::uint32_t classe = Classe("3A");
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::CreerDelegueSurModele(base, Modele("Dupuis"), classe, &r)) << TexteResultat(r);
  const std::uint32_t n = Courant();
  EXPECT_EQ(Texte(Lire(n).Nom), "Dupuis");
  EXPECT_EQ(Lire(n).EstDelegue, 1u);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, n), classe);

  EXPECT_FALSE(TEleve::CreerDelegueSurModele(base, Modele("Faure"), classe + 40, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 54, classe + 40}));
  Liberer(r);
  EXPECT_FALSE(TEleve::CreerDelegueSurModele(base, Modele("Garnier"), 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 5, NumeroAucun}));
  Liberer(r);
  EXPECT_EQ(TEleve::Nombre(base), 1u);
  EXPECT_EQ(TEleve::ChercherNomPrenomDate(base, "Garnier", "", 0), 0u);
  EXPECT_EQ(TRelationRessourceEleve::Table(base)->NombreArticles(), 1u);
}

// Moving a student to another class keeps its delegate mark and its convocations, its part links
// going with the old class; its own class changes nothing; a class that names nothing is refused
// (54) and checking only leaves the base as it was.
TEST_F(ElevesOrdresEssai, MovingADelegateToAnotherClassKeepsItADelegate) {
  const std::uint32_t a = Classe("4A"), b = Classe("4B");
  const std::uint32_t partie = Partie("4A1", a);
  const std::uint32_t d = Delegue("D");
  Lier(d, a);
  Lier(d, partie, 3);
  const std::uint32_t convocation = Dependant(DependantConvocation, d, 2, ConseilEssai(SessionConseilEssai(47000)));
  TResultatParCode* r = nullptr;
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  ASSERT_TRUE(TEleve::ChangerClasseSur(base, d, b, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_FALSE(TEleve::ChangerClasseSur(base, d, b + 40, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 54, b + 40}));
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_TRUE(TEleve::ChangerClasseSur(base, d, b, &r)) << TexteResultat(r);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, d), b);
  EXPECT_TRUE(TRelationRessourceEleve::PartiesDEleve(base, d).empty());
  EXPECT_EQ(Lire(d).EstDelegue, 1u);
  EXPECT_EQ(ArticlesReferencant(Table(GenresDependantsEssai[DependantConvocation]), "RessourceConvoquee", d),
            std::vector<std::uint32_t>{convocation});
  const std::vector<std::uint8_t> apres = InstantaneGenres(base);
  ASSERT_TRUE(TEleve::ChangerClasseSur(base, d, b, &r)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), apres) << "its own class";
  EXPECT_FALSE(TEleve::ChangerClasseSur(base, 999, a, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 3, 999}));
  Liberer(r);
}

// Deleting one student takes first what points to it: its subject choices, its class and part
// links, its meetings, its guardians' record (a guardian of this student alone goes with it), its
// text messages and mail, and its GEP student; a text message to a guardian of the same number
// stays, and so does a guardian of another student. Checking only leaves the base as it was.
TEST_F(ElevesOrdresEssai, DeletingAStudentTakesWhatPointsToIt) {
  const std::uint32_t classe = Classe("3D");
  const std::uint32_t partie = Partie("3D1", classe);
  const std::uint32_t g = Responsable("DURAND"), partage = Responsable("MARTIN");
  Responsables(Eleve("Frere"), partage, 0);
  TypeEleveGEP gep;
  EcrireTexteCourt(&gep.Nom, LargeurNomEleveGEP, "ZOLA");
  const std::uint32_t eleveGEP = Ajouter(GenreEleveGEP, &gep);
  TypeEleve m = Modele("Zola");
  m.EleveGEP = eleveGEP;
  const std::uint32_t n = Eleve(m);
  Lier(n, classe);
  Lier(n, partie, 3);
  Responsables(n, g, partage);
  TResultatParCode* option = nullptr;
  ASSERT_TRUE(CreerRelationMatiereEleve(base, AjouterMatiere("Latin"), n, 1, 0, 0, &option)) << TexteResultat(option);
  (void)Rencontre(n, {});
  (void)SMSA(n, 2);
  const std::uint32_t auResponsable = SMSA(n, 1);
  (void)Dependant(DependantCourrier, n, 2);

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::Supprimer(base, n, true, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(TEleve::Supprimer(base, n, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(TEleve::Existe(base, n));
  EXPECT_TRUE(TRelationRessourceEleve::RelationsDEleve(base, n).empty());
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, n), 0u);
  EXPECT_TRUE(TRelationMatiereEleve::RelationsDEleve(base, n).empty());
  for (std::size_t genre : {DependantRencontre, DependantCourrier})
    EXPECT_EQ(NombreDe(genre), 0u) << GenresDependantsEssai[genre].Nom;
  EXPECT_EQ(ArticlesReferencant(TableSMS(base), "Destinataire", n),
            std::vector<std::uint32_t>{auResponsable});
  EXPECT_FALSE(Table(GenreEleveGEP)->Existe(eleveGEP));
  EXPECT_FALSE(TAccesResponsables::Existe(base, g));
  EXPECT_TRUE(TAccesResponsables::Existe(base, partage));
}

// Deleting every student deletes each with what points to it (its class link, its meetings,
// its text messages), delegates kept when asked; checking only deletes nothing; one student
// whose step is refused keeps every student (9).
TEST_F(ElevesOrdresEssai, DeleteAllKeepsDelegatesWhenAsked) {
  const std::uint32_t a = Eleve("A"), d = Delegue("D"), b = Eleve("B");
  const std::uint32_t classe = Classe("3A");
  Lier(a, classe);
  Lier(d, classe);
  (void)SMSA(a, 2);
  (void)Dependant(DependantRencontre, b);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::SupprimerTous(base, true, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(TEleve::Nombre(base), 3u);
  EXPECT_EQ(NombreSMS(), 1u);

  EXPECT_TRUE(TEleve::SupprimerTous(base, true, true, &r)) << TexteResultat(r);
  EXPECT_EQ(TEleve::Nombre(base), 1u);
  EXPECT_TRUE(TEleve::Existe(base, d));
  EXPECT_EQ(NombreSMS(), 0u);
  EXPECT_EQ(NombreDe(DependantRencontre), 0u);
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, d).size(), 1u);
  EXPECT_EQ(TRelationRessourceEleve::Table(base)->NombreArticles(), 1u);

  const std::uint32_t e = Eleve("E");
  (void)Dependant(DependantCourrier, e, 2, RefusDependantEssai);
  EXPECT_FALSE(TEleve::SupprimerTous(base, false, false, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 9u);
  Liberer(r);
  EXPECT_TRUE(TEleve::Existe(base, d));
  EXPECT_TRUE(TEleve::Existe(base, e));
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, d).size(), 1u);

  // The array deletion, each element through the same order (code 9 for the array).
  const std::uint32_t f = Eleve("F");
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : {f, 99u}) tableau->Ajouter(n);
  EXPECT_FALSE(TEleve::SupprimerTableau(base, tableau.get(), false, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 9u);
  EXPECT_EQ(Elements(*tableau), std::vector<std::uint32_t>{99});
  Liberer(r);
  EXPECT_FALSE(TEleve::Existe(base, f));
}

// The delegate status: the same value runs nothing; true writes the mark; false clears it and
// removes the council constraints (left in the councils already held when asked) while the
// base holds other students; when every student is a delegate and the base does not manage
// students one by one, the student is deleted.
TEST_F(ElevesOrdresEssai, DelegateStatusChange) {
  const std::uint32_t d = Delegue("D"), e = Eleve("E");
  const std::uint32_t ancienne = SessionConseilEssai(45000);
  const std::uint32_t prochaine = SessionConseilEssai(47000);
  const std::uint32_t tenue = Dependant(DependantConvocation, d, 2, ConseilEssai(ancienne));
  (void)Dependant(DependantConvocation, d, 2, ConseilEssai(prochaine));
  (void)Dependant(DependantConvocation, e, 3, ConseilEssai(prochaine));  // a guardian of the same number
  (void)Dependant(DependantIndisponibilite, d, 2);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, d, true, false, false, &r));
  EXPECT_EQ(NombreDe(DependantConvocation), 3u);
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, e, true, false, false, &r)) << TexteResultat(r);
  EXPECT_EQ(Lire(e).EstDelegue, 1u);

  // Every student a delegate, students not managed one by one: e goes.
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, e, false, false, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(TEleve::Existe(base, e));

  const std::uint32_t f = Eleve("F");
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, d, false, false, true, &r)) << TexteResultat(r);
  EXPECT_EQ(Lire(d).EstDelegue, 0u);
  EXPECT_TRUE(TEleve::Existe(base, f));
  EXPECT_EQ(ArticlesReferencant(Table(GenresDependantsEssai[DependantConvocation]), "RessourceConvoquee", d),
            std::vector<std::uint32_t>{tenue});
  EXPECT_EQ(NombreDe(DependantConvocation), 2u);
  EXPECT_EQ(NombreDe(DependantIndisponibilite), 0u);
}

// Detaching from a guardian: an index other than 1 or 2 refused (4); checking only changes
// nothing. A guardian shared with another student loses this student's meetings with it (a
// meeting with it alone goes, another only loses it) and its place in the student's record; a
// guardian of this student alone is deleted, and the record with it once both places are
// empty; an empty place changes nothing.
TEST_F(ElevesOrdresEssai, DetachFromGuardian) {
  const std::uint32_t n = Eleve("G"), m = Eleve("H");
  const std::uint32_t seul = Responsable("SEUL"), partage = Responsable("PARTAGE");
  Responsables(n, seul, partage);
  Responsables(m, partage, 0);
  const std::uint32_t avecLui = Rencontre(n, {partage});
  const std::uint32_t aDeux = Rencontre(n, {partage, seul});
  const std::uint32_t autreEleve = Rencontre(m, {partage});
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{3}}), (TTroisCodes{ModuleEleve, 4, n}));
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{2}}, 1), TTroisCodes{});
  EXPECT_EQ(NombreDe(DependantRencontre), 3u);

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::DetacherDeSonResponsableSur(base, n, 2, &r)) << TexteResultat(r);
  TNetGenre* rencontres = Table(GenresDependantsEssai[DependantRencontre]);
  EXPECT_FALSE(rencontres->Existe(avecLui));
  EXPECT_TRUE(rencontres->Existe(aDeux));
  EXPECT_TRUE(rencontres->Existe(autreEleve));
  EXPECT_EQ(ArticlesReferencant(Table(GenresDependantsEssai[DependantLienRencontre]), "NumeroRencontre", aDeux).size(), 1u);
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, n, &re), 0u);
  EXPECT_EQ(re.Responsable1, seul);
  EXPECT_EQ(re.Responsable2, 0u);
  EXPECT_TRUE(TAccesResponsables::Existe(base, partage));

  EXPECT_TRUE(TEleve::DetacherDeSonResponsableSur(base, n, 2, &r)) << TexteResultat(r);
  EXPECT_TRUE(TEleve::DetacherDeSonResponsableSur(base, n, 1, &r)) << TexteResultat(r);
  EXPECT_FALSE(TAccesResponsables::Existe(base, seul));
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, n), 0u);
  EXPECT_FALSE(rencontres->Existe(aDeux));
  EXPECT_TRUE(TEleve::Existe(base, n));
  ASSERT_NE(TResponsablesEleve::PourEleve(base, m, &re), 0u);
  EXPECT_EQ(re.Responsable1, partage);
}

// The change of school year with the transfer: last year's block is this year's with the class's
// name, this year's starts anew with the old regimes and the school year's dates; the links,
// the delegate status, the meetings go, the subject choices move one year back. Without the
// transfer the blocks and links stay and the meetings still go. A base that does not manage its
// students refuses every student (4); students not kept, or kept but gone before the end of
// their year, are deleted.
TEST_F(ElevesOrdresEssai, YearChangeMovesTheSchoolingAndDropsTheLinks) {
  GestionParEleve(true);
  AnneeScolaire(46266, 46569);
  const std::uint32_t classe = Classe("3B");
  TypeEleve m = Modele("Zola", "Emile", 40000);
  m.EstDelegue = 1;
  m.InfosScolarite[0].Redoublant = 1;
  m.InfosScolarite[0].DateDebutScolarite = 45900;
  EcrireTexteCourt(&m.InfosScolarite[0].NomClasse, LongueurNomClasseEleve, "ANCIEN");
  const std::uint32_t a = Eleve(m), b = Eleve("Abel");
  Lier(a, classe);
  Lier(b, classe);
  const TypeEleve avant = Lire(a);
  const std::vector<std::uint8_t> stockeAvant = Stocke(a);
  (void)Rencontre(a, {});
  (void)Rencontre(b, {});
  const std::uint32_t latin = AjouterMatiere("Latin");
  TResultatParCode* option = nullptr;
  ASSERT_TRUE(CreerRelationMatiereEleve(base, latin, a, 1, 0, 0, &option)) << TexteResultat(option);
  const std::uint32_t choix0 = NumeroCourantGenre(GenreRelationMatiereEleve, base);
  ASSERT_TRUE(CreerRelationMatiereEleve(base, latin, a, 1, 1, 0, &option)) << TexteResultat(option);
  const std::uint32_t choix1 = NumeroCourantGenre(GenreRelationMatiereEleve, base);

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, true, true, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(Stocke(a), stockeAvant);
  ASSERT_TRUE(Eleves()->AllerA(a));
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, true, true, false, &r)) << TexteResultat(r);
  const TypeEleve apres = Lire(a);
  TypeInfosScolarite attendu = avant.InfosScolarite[0];
  EcrireTexteCourt(&attendu.NomClasse, LongueurNomClasseEleve, "3B");
  EXPECT_EQ(Scolarite(apres.InfosScolarite[1]), Scolarite(attendu));
  TypeInfosScolarite neuf = TEleve::Vierge(base).InfosScolarite[0];
  neuf.Regime = avant.InfosScolarite[0].Regime;
  neuf.RegimeSortie = avant.InfosScolarite[0].RegimeSortie;
  neuf.DateDebutScolarite = 46266;
  neuf.DateFinScolarite = 46569;
  EXPECT_EQ(Scolarite(apres.InfosScolarite[0]), Scolarite(neuf));
  EXPECT_EQ(apres.EstDelegue, 0u);
  EXPECT_TRUE(TRelationRessourceEleve::RelationsDEleve(base, a).empty());
  EXPECT_TRUE(TRelationRessourceEleve::RelationsDEleve(base, b).empty());
  EXPECT_EQ(NombreDe(DependantRencontre), 0u);
  TNetGenre* choix = TRelationMatiereEleve::Table(base);
  EXPECT_FALSE(choix->Existe(choix1));
  std::uint32_t genreAnnee = 0;
  EXPECT_TRUE(LireNombreChampGenre(choix, choix0, "GenreAnnee", genreAnnee));
  EXPECT_EQ(genreAnnee, 1u);

  Lier(a, classe);
  (void)Rencontre(a, {});
  const std::vector<std::uint8_t> garde = Stocke(a);
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, true, false, false, &r)) << TexteResultat(r);
  EXPECT_EQ(Stocke(a), garde);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, a), classe);
  EXPECT_EQ(NombreDe(DependantRencontre), 0u);

  GestionParEleve(false);
  EXPECT_EQ(Executer("TOrdreTtEleveSurChangementAnneeScolaire", a, {true, true, false}),
            (TTroisCodes{ModuleEleve, 4, NumeroAucun}));
  EXPECT_FALSE(TEleve::TraiterChangementAnneeScolaire(base, true, true, false, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 4u);
  Liberer(r);
  EXPECT_EQ(TEleve::Nombre(base), 2u);

  GestionParEleve(true);
  TypeEleve parti = Lire(b);
  parti.DateSortieEtablissement = 46300;
  parti.InfosScolarite[0].DateFinScolarite = 46569;
  ASSERT_TRUE(Eleves()->AllerA(b));
  ASSERT_TRUE(TEleve::ModifierSurModele(base, parti, &r)) << TexteResultat(r);
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, true, false, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(TEleve::Existe(base, b));
  EXPECT_TRUE(TEleve::Existe(base, a));
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, false, true, false, &r)) << TexteResultat(r);
  EXPECT_EQ(TEleve::Nombre(base), 0u);
}

// The leaving treatment: checking only changes nothing; the council constraints, the delegate
// mark, the links and the meetings go. The modification from a model runs it when the student
// left before the end of its year, or before today when that end is not given.
TEST_F(ElevesOrdresEssai, LeavingTheEstablishmentDropsTheStudentsPlaces) {
  const std::uint32_t classe = Classe("3C");
  const std::uint32_t b = Delegue("Abel");
  Lier(b, classe);
  (void)Rencontre(b, {});
  (void)Dependant(DependantConvocation, b, 2);
  EXPECT_EQ(Executer("TOrdreTtSurSortieEtablissement", b, {}, 1), TTroisCodes{});
  EXPECT_EQ(Lire(b).EstDelegue, 1u);
  EXPECT_EQ(NombreDe(DependantRencontre), 1u);
  EXPECT_EQ(Executer("TOrdreTtSurSortieEtablissement", b, {}), TTroisCodes{});
  EXPECT_EQ(Lire(b).EstDelegue, 0u);
  EXPECT_TRUE(TRelationRessourceEleve::RelationsDEleve(base, b).empty());
  EXPECT_EQ(NombreDe(DependantRencontre), 0u);
  EXPECT_EQ(NombreDe(DependantConvocation), 0u);
  EXPECT_EQ(Executer("TOrdreTtSurSortieEtablissement", 99, {}), (TTroisCodes{ModuleEleve, 3, 99}));

  struct TCas {
    double Sortie, FinAnnee;
    bool Traite;
  } cas[] = {{46000, 46100, true}, {46200, 46100, false}, {45990, 0, true}, {46000, 0, false}, {0, 46100, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Sortie << " " << c.FinAnnee);
    const std::uint32_t n = Eleve("S" + std::to_string(&c - cas));
    Lier(n, classe);
    TypeEleve e = Lire(n);
    e.DateSortieEtablissement = c.Sortie;
    e.InfosScolarite[0].DateFinScolarite = c.FinAnnee;
    ASSERT_TRUE(Eleves()->AllerA(n));
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::ModifierSurModele(base, e, &r)) << TexteResultat(r);
    EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, n) == 0, c.Traite);
  }
}

// The Sur forms: a number that is no student gives (29, 3, N) and leaves the table where it
// was; an existing one is changed while the current student stays current. A creation
// checked only succeeds but creates nothing: the procedure answers false.
TEST_F(ElevesOrdresEssai, SurFormsKeepThePosition) {
  const std::uint32_t a = Eleve("Aubert"), b = Eleve("Bonnet");
  ASSERT_TRUE(Eleves()->AllerA(a));
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(TEleve::ModifierNomSur(base, 99, "X", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 3, 99}));
  Liberer(r);
  EXPECT_EQ(Courant(), a);
  EXPECT_TRUE(TEleve::ModifierPrenomSur(base, b, "Claire", &r)) << TexteResultat(r);
  EXPECT_TRUE(TEleve::ModifierRegimeSur(base, b, services.Regime, 1, &r)) << TexteResultat(r);
  EXPECT_FALSE(TEleve::ModifierRegimeSur(base, b, 0, 1, &r));
  Liberer(r);
  EXPECT_EQ(Courant(), a);
  EXPECT_EQ(Texte(Lire(b).Prenom), "Claire");
  EXPECT_EQ(Texte(Lire(a).Prenom), "");
  EXPECT_TRUE(TEleve::ModifierIdPrvSur(base, b, -1, &r));
  EXPECT_EQ(Lire(b).IdPrv, -1);

  EXPECT_FALSE(TEleve::CreerSurModele(base, Modele("Caron"), &r, 1));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(TEleve::Nombre(base), 2u);
  EXPECT_TRUE(TEleve::CreerSurModele(base, Modele("Caron"), &r)) << TexteResultat(r);
  EXPECT_EQ(Texte(Lire(Courant()).Nom), "Caron");
}

// The private identifier given from the ident is stored shifted through the identifier order.
TEST_F(ElevesOrdresEssai, PrivateIdentifierStoredThroughItsOrder) {
  const std::uint32_t n = Eleve("Dumas");
  const TypeEleve e = Lire(n);
  EXPECT_EQ(eleve::IdPrvDEleve(base, e, n, true), static_cast<std::int32_t>(e.Ident));
  EXPECT_EQ(Lire(n).IdPrv, static_cast<std::int32_t>(e.Ident) + 100000);
}

TEST_F(ElevesOrdresEssai, EveryAbstractOrderIsDeclared) {
  EXPECT_EQ(DefautOrdresAbstraits(GenreEleve, OrdresAbstraitsEleves()), "");
}
