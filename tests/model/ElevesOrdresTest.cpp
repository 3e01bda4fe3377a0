// The student orders: every field order (value written, text cut to its width, checking only
// writes nothing, a missing student 3), references travelling as idents, the year orders and
// their array forms, the address line, the modification from a model, the request layouts of
// the record orders, the steps through the student services, and the procedures (Sur forms,
// creation found again).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/Classes.h"
#include "model/Eleves.h"
#include "model/ElevesOrdres.h"
#include "model/ElevesRecherche.h"
#include "model/Mef.h"
#include "model/OrdresAbstraits.h"
#include "model/OrdresGenres.h"
#include "model/OutilsEleves.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The student services with the steps that reach other kinds: each call noted as a line,
// each answered by the refusal asked (module 978) or success.
class TFauxServicesElevesOrdres : public TFauxServicesEleves {
 public:
  TResultat* DetacherResponsable(std::uint32_t eleve, std::int32_t indice, std::uint8_t mode) override {
    return Noter("Responsable " + std::to_string(eleve) + " " + std::to_string(indice), mode, eleve);
  }
  TResultat* LierDelegueAClasse(std::uint32_t eleve, std::uint32_t classe, std::uint8_t mode) override {
    return Noter("Lier " + std::to_string(eleve) + " " + std::to_string(classe), mode, eleve);
  }
  TResultat* EnleverContraintesDelegue(std::uint32_t eleve, bool laisser, std::uint8_t mode) override {
    return Noter("Contraintes " + std::to_string(eleve) + " " + std::to_string(laisser), mode, eleve);
  }
  TResultat* TraiterSortieEtablissement(std::uint32_t eleve, std::uint8_t mode) override {
    return Noter("Sortie " + std::to_string(eleve), mode, eleve);
  }
  TResultat* ChangerAnneeScolaire(std::uint32_t eleve, bool conserver, bool transferer, bool ignorer,
                                  std::uint8_t mode) override {
    return Noter("Annee " + std::to_string(eleve) + " " + std::to_string(conserver) + std::to_string(transferer) +
                     std::to_string(ignorer),
                 mode, eleve);
  }

  std::vector<std::string> Appels;
  bool Refuser = false;

 private:
  TResultat* Noter(const std::string& appel, std::uint8_t mode, std::uint32_t eleve) {
    Appels.push_back(appel + " m" + std::to_string(mode));
    return Refuser ? Creer<TResultatParCode>(ModuleRefus, 4, eleve) : nullptr;
  }
};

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

class ElevesOrdresEssai : public BaseElevesEssai {
 protected:
  void SetUp() override {
    BaseElevesEssai::SetUp();
    faux.Base = base;
    faux.Regime = services.Regime;
    faux.RegimeSortie = services.RegimeSortie;
    faux.Divisions["DIV1"] = 7;
    InstallerServicesEleves(contexte, 0, &faux);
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

  TFauxServicesElevesOrdres faux;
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
// class through the services; a class without record 54; a link refused fails the whole
// creation (5) and no student remains; without services nothing is created.
TEST_F(ElevesOrdresEssai, DelegateCreationLinksItsClass) {
  const std::uint32_t classe = AjouterNombre(GenreTableClasse, 20);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::CreerDelegueSurModele(base, Modele("Dupuis"), classe, &r)) << TexteResultat(r);
  const std::uint32_t n = Courant();
  EXPECT_EQ(Texte(Lire(n).Nom), "Dupuis");
  EXPECT_EQ(Lire(n).EstDelegue, 1u);
  EXPECT_EQ(faux.Appels, std::vector<std::string>{"Lier " + std::to_string(n) + " " + std::to_string(classe) + " m0"});

  EXPECT_FALSE(TEleve::CreerDelegueSurModele(base, Modele("Faure"), classe + 40, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 54, classe + 40}));
  Liberer(r);

  faux.Refuser = true;
  EXPECT_FALSE(TEleve::CreerDelegueSurModele(base, Modele("Garnier"), 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 5, NumeroAucun}));
  Liberer(r);
  InstallerServicesEleves(contexte, 0, nullptr);
  EXPECT_FALSE(TEleve::CreerDelegueSurModele(base, Modele("Henry"), classe, &r));
  Liberer(r);
  EXPECT_EQ(TEleve::Nombre(base), 1u);
  EXPECT_EQ(Courant(), n);
}

// Deleting every student runs the deletion with its dependants on each, delegates kept when
// asked; one refusal keeps every student; no services: nothing deleted.
TEST_F(ElevesOrdresEssai, DeleteAllKeepsDelegatesWhenAsked) {
  const std::uint32_t a = Eleve("A"), d = Delegue("D"), b = Eleve("B");
  TResultatParCode* r = nullptr;
  faux.RefuserSuppression = true;
  EXPECT_FALSE(TEleve::SupprimerTous(base, true, true, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 9u);
  Liberer(r);
  EXPECT_EQ(TEleve::Nombre(base), 3u);

  faux.RefuserSuppression = false;
  faux.Detachements.clear();
  EXPECT_TRUE(TEleve::SupprimerTous(base, true, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(TEleve::Nombre(base), 3u);
  EXPECT_EQ(faux.Detachements.size(), 3u);
  EXPECT_EQ(faux.Detachements.back().Mode, 1u);
  faux.Detachements.clear();
  EXPECT_TRUE(TEleve::SupprimerTous(base, true, true, &r)) << TexteResultat(r);
  EXPECT_EQ(TEleve::Nombre(base), 1u);
  EXPECT_TRUE(TEleve::Existe(base, d));
  using D = TFauxServicesEleves::TDetachement;
  EXPECT_EQ(faux.Detachements, (std::vector<D>{{a, true, 0}, {b, true, 0}}));

  InstallerServicesEleves(contexte, 0, nullptr);
  EXPECT_FALSE(TEleve::SupprimerTous(base, false, false, &r));
  Liberer(r);
  EXPECT_TRUE(TEleve::Existe(base, d));
  InstallerServicesEleves(contexte, 0, &faux);
  EXPECT_TRUE(TEleve::SupprimerTous(base, false, false, &r)) << TexteResultat(r);
  EXPECT_EQ(TEleve::Nombre(base), 0u);

  // The array deletion, each element through the same order (code 9 for the array).
  const std::uint32_t e = Eleve("E");
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : {e, 99u}) tableau->Ajouter(n);
  EXPECT_FALSE(TEleve::SupprimerTableau(base, tableau.get(), false, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 9u);
  EXPECT_EQ(Elements(*tableau), std::vector<std::uint32_t>{99});
  Liberer(r);
  EXPECT_FALSE(TEleve::Existe(base, e));
}

// The delegate status: the same value runs nothing; true writes the mark; false clears it and
// removes the council constraints while the base holds other students; when every student is
// a delegate and the base does not manage students one by one, the student is deleted.
TEST_F(ElevesOrdresEssai, DelegateStatusChange) {
  const std::uint32_t d = Delegue("D"), e = Eleve("E");
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, d, true, false, false, &r));
  EXPECT_TRUE(faux.Appels.empty());
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, e, true, false, false, &r)) << TexteResultat(r);
  EXPECT_EQ(Lire(e).EstDelegue, 1u);
  EXPECT_TRUE(faux.Appels.empty());

  // Every student a delegate, students not managed one by one: e goes.
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, e, false, false, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(TEleve::Existe(base, e));
  ASSERT_EQ(faux.Detachements.size(), 1u);
  EXPECT_EQ(faux.Detachements[0].Eleve, e);

  const std::uint32_t f = Eleve("F");
  EXPECT_TRUE(TEleve::ChangerStatutDelegueSur(base, d, false, false, true, &r)) << TexteResultat(r);
  EXPECT_EQ(Lire(d).EstDelegue, 0u);
  EXPECT_TRUE(TEleve::Existe(base, f));
  EXPECT_EQ(faux.Appels, std::vector<std::string>{"Contraintes " + std::to_string(d) + " 1 m0"});

  // A refused step undoes the change.
  faux.Refuser = true;
  ASSERT_TRUE(Eleves()->AllerA(f));
  EXPECT_TRUE(TEleve::ChangerStatutDelegue(base, true, true, false, &r));
  EXPECT_FALSE(TEleve::ChangerStatutDelegue(base, false, true, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 9, NumeroAucun}));
  Liberer(r);
  EXPECT_EQ(Lire(f).EstDelegue, 1u);
}

// Detaching from a guardian: an index other than 1 or 2 refused (4); checking only stops once
// the student is found; the services do the work, their refusal fails the order (4, N); no
// services: refused.
TEST_F(ElevesOrdresEssai, DetachFromGuardianGoesThroughTheServices) {
  const std::uint32_t n = Eleve("G");
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{3}}), (TTroisCodes{ModuleEleve, 4, n}));
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{2}}, 1), TTroisCodes{});
  EXPECT_TRUE(faux.Appels.empty());
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::DetacherDeSonResponsableSur(base, n, 2, &r)) << TexteResultat(r);
  EXPECT_EQ(faux.Appels, std::vector<std::string>{"Responsable " + std::to_string(n) + " 2 m0"});
  faux.Refuser = true;
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{1}}), (TTroisCodes{ModuleEleve, 4, n}));
  InstallerServicesEleves(contexte, 0, nullptr);
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{1}}), (TTroisCodes{ModuleEleve, 4, n}));
  // Services that do not give the step refuse it.
  InstallerServicesEleves(contexte, 0, &services);
  EXPECT_EQ(Executer("TOrdreDetacherEleveDeSonResponsable", n, {std::uint32_t{1}}), (TTroisCodes{ModuleEleve, 4, n}));
  EXPECT_EQ(Executer("TOrdreEnleverContraintesDEleveDelegue", n, {false}), (TTroisCodes{ModuleEleve, 9, NumeroAucun}));
}

// The change of school year runs over every student in record order with its three flags;
// the leaving treatment removes the constraints, clears the mark, then hands the student to
// the services.
TEST_F(ElevesOrdresEssai, YearChangeAndLeavingGoThroughTheServices) {
  const std::uint32_t a = Eleve("Zola"), b = Delegue("Abel");
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, true, false, true, &r)) << TexteResultat(r);
  const std::string sa = std::to_string(a), sb = std::to_string(b);
  EXPECT_EQ(faux.Appels, (std::vector<std::string>{"Annee " + sa + " 101 m0", "Annee " + sb + " 101 m0"}));

  faux.Appels.clear();
  EXPECT_TRUE(TEleve::TraiterChangementAnneeScolaire(base, false, true, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(faux.Appels, (std::vector<std::string>{"Annee " + sa + " 010 m1", "Annee " + sb + " 010 m1"}));

  faux.Appels.clear();
  EXPECT_EQ(Executer("TOrdreTtSurSortieEtablissement", b, {}, 1), TTroisCodes{});
  EXPECT_EQ(Lire(b).EstDelegue, 1u);
  faux.Appels.clear();
  EXPECT_EQ(Executer("TOrdreTtSurSortieEtablissement", b, {}), TTroisCodes{});
  EXPECT_EQ(Lire(b).EstDelegue, 0u);
  EXPECT_EQ(faux.Appels, (std::vector<std::string>{"Contraintes " + sb + " 0 m0", "Sortie " + sb + " m0"}));
  EXPECT_EQ(Executer("TOrdreTtSurSortieEtablissement", 99, {}), (TTroisCodes{ModuleEleve, 3, 99}));

  InstallerServicesEleves(contexte, 0, nullptr);
  EXPECT_EQ(Executer("TOrdreTtEleveSurChangementAnneeScolaire", a, {}).CodeSecondaire, 9u);
  EXPECT_TRUE(TEleve::Existe(base, a));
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
