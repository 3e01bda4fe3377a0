// GEP guardians and GEP guardians of a student: the creations' checks in their order and the
// unique keys, the reference orders (none accepted, the civility's too), the deletions that
// take a record out of what names it, the deletion of every record, the older layouts, the
// wire conversion and the checks that correct a record, the dumps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Format.h"
#include "model/OutilsFusion.h"
#include "model/OutilsResponsablesGEP.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

class ResponsablesGEP : public BaseResponsablesGEP {
 protected:
  TNetGenre* TableResponsables() const { return TResponsableGEP::Table(base); }
  TypeResponsableGEP Lu(std::uint32_t n) {
    TypeResponsableGEP a;
    EXPECT_TRUE(TResponsableGEP::LireArticle(base, n, a)) << n;
    return a;
  }
  // Saves the base in the version's layout and reads it back in that version: the GEP
  // guardian of that name as read.
  TypeResponsableGEP RelireEnVersion(int majeur, int mineur, int release, std::string_view nom) {
    EXPECT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(static_cast<std::uint8_t>(majeur), static_cast<std::uint8_t>(mineur),
                    static_cast<std::uint8_t>(release));
    TResultat* r = base->LireFichiers(nullptr);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    for (std::uint32_t n : NumerosSelonIndex(TableResponsables(), 0)) {
      const TypeResponsableGEP a = Lu(n);
      if (LireTexteCourt(&a.Nom) == nom) return a;
    }
    ADD_FAILURE() << nom;
    return {};
  }
};

// References in the order country 69, profession 67, situation 66, civility 60 (0 included),
// each with its value; the key (name, first names, first line, civility) case ignored 37 with
// the existing record; nothing written on a refusal, nor in check-only mode.
TEST_F(ResponsablesGEP, TheCreationChecksItsReferencesInOrderThenItsKey) {
  const std::uint32_t premier = Responsable("DURAND");
  using TCas = std::tuple<const char*, std::function<void(TypeResponsableGEP&)>, TTroisCodes>;
  for (const auto& [cas, changer, attendu] : std::vector<TCas>{
           {"country first", [](TypeResponsableGEP& m) { m.Pays = 4242; m.Profession = 4243; }, {132, 69, 4242}},
           {"profession", [](TypeResponsableGEP& m) { m.Profession = 4243; m.Situation = 4244; }, {132, 67, 4243}},
           {"situation", [](TypeResponsableGEP& m) { m.Situation = 4244; m.Civilite = 0; }, {132, 66, 4244}},
           {"no civility", [](TypeResponsableGEP& m) { m.Civilite = 0; }, {132, 60, 0}},
           {"missing civility", [](TypeResponsableGEP& m) { m.Civilite = 4245; }, {132, 60, 4245}},
           {"same key", [](TypeResponsableGEP& m) { EcrireTexteCourt(&m.Nom, 20, "durand"); }, {132, 37, premier}},
       }) {
    SCOPED_TRACE(cas);
    TypeResponsableGEP m = ModeleResponsable("MARTIN");
    if (std::string(cas) == "same key") m = ModeleResponsable("DURAND");
    changer(m);
    TResultatParCode* r = nullptr;
    const bool reussi = TResponsableGEP::CreerSurModele(base, m, &r);
    EXPECT_EQ(Reponse(reussi, r), attendu);
    EXPECT_EQ(TableResponsables()->NombreArticles(), 1u);
  }
  // Another first line or another civility is another guardian; checking only writes nothing.
  const auto avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TResponsableGEP::CreerSurModele(base, ModeleResponsable("DURAND", "Anne", "2 rue B"), &r, 1));
  EXPECT_EQ(InstantaneGenres(base), avant);
  (void)Responsable(ModeleResponsable("DURAND", "Anne", "2 rue B"));
  TypeResponsableGEP sansCivilite = ModeleResponsable("DURAND");
  sansCivilite.Civilite = vide;
  (void)Responsable(sansCivilite);
  EXPECT_EQ(TableResponsables()->NombreArticles(), 3u);
  EXPECT_EQ(Lu(premier).IdPrv, IdPrvResponsableGEPIndefini);
  ASSERT_TRUE(TResponsableGEP::ChercherParCle(base, "Durand", "ANNE", "1 RUE A", madame));
  EXPECT_EQ(Courant(GenreResponsableGEP), premier);
}

// The reference orders accept none (the civility too, which the creation refuses), refuse a
// record that is not there with 11 and its value before looking for the target (3); texts
// are cut to their field; the array orders change each record; a profession's deletion
// clears it in the GEP guardians.
TEST_F(ResponsablesGEP, FieldOrdersTakeNoneAndCutTexts) {
  const std::uint32_t a = Responsable("A"), b = Responsable("B");
  const std::uint32_t ingenieur = Libelle(GenreProfession, "Ingénieur");
  TResultatParCode* r = nullptr;
  bool reussi = TResponsableGEP::ModifierCiviliteNumero(base, a, 0, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(Lu(a).Civilite, 0u);
  reussi = TResponsableGEP::ModifierCiviliteNumero(base, a, 4242, &r);
  EXPECT_EQ(Reponse(reussi, r), (TTroisCodes{132, 11, 4242}));
  reussi = TResponsableGEP::ModifierCiviliteNumero(base, 4243, madame, &r);
  EXPECT_EQ(Reponse(reussi, r), (TTroisCodes{132, 3, 4243}));
  ASSERT_TRUE(TableResponsables()->AllerA(b));
  reussi = TResponsableGEP::ModifierValeur(base, "TOrdreModifierPaysResponsableGEP", 4242, &r);
  EXPECT_EQ(Reponse(reussi, r), (TTroisCodes{132, 11, 4242}));
  reussi = TResponsableGEP::ModifierTexte(base, "TOrdreModifierVilleResponsableGEP", std::string(60, 'v'), &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  reussi = TResponsableGEP::ModifierValeur(base, "TOrdreModifierAvecSMSResponsableGEP", 1, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(TResponsableGEP::GetAvecSMSTexte(base), "OUI");
  const TypeResponsableGEP lu = Lu(b);
  EXPECT_EQ(LireTexteCourt(&lu.Ville), std::string(50, 'v'));

  reussi = TResponsableGEP::ModifierTableau(base, "TOrdreModifierProfessionTableauResponsablesGEP", {a, b}, ingenieur, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(TResponsableGEP::ListerDeProfession(base, ingenieur), (std::vector<std::uint32_t>{a, b}));
  ASSERT_TRUE(TListeLibellee::Table(GenreProfession, base)->AllerA(ingenieur));
  reussi = TListeLibellee::Supprimer(GenreProfession, base, false, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(Lu(a).Profession, 0u);
  EXPECT_EQ(Lu(b).Profession, 0u);
}

// A GEP guardian first of one record and second of another is taken out of both before it
// goes; checking only changes nothing; deleting every guardian on an empty table succeeds.
TEST_F(ResponsablesGEP, ADeletionTakesTheGuardianOutOfBothPlaces) {
  const std::uint32_t g = Responsable("G"), autre = Responsable("AUTRE");
  const std::uint32_t un = Responsables(1, g, autre), deux = Responsables(2, autre, g);
  const auto avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  bool reussi = TResponsableGEP::Supprimer(base, g, &r, 1);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  reussi = TResponsableGEP::Supprimer(base, g, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_FALSE(TResponsableGEP::Existe(base, g));
  EXPECT_EQ(LuResponsables(un).ResponsableGEP1, 0u);
  EXPECT_EQ(LuResponsables(un).ResponsableGEP2, autre);
  EXPECT_EQ(LuResponsables(deux).ResponsableGEP1, autre);
  EXPECT_EQ(LuResponsables(deux).ResponsableGEP2, 0u);
  reussi = TResponsableGEP::Supprimer(base, g, &r);
  EXPECT_EQ(Reponse(reussi, r), (TTroisCodes{132, 3, g}));

  reussi = TResponsableGEP::SupprimerTous(base, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(TableResponsables()->NombreArticles(), 0u);
  EXPECT_EQ(LuResponsables(deux).ResponsableGEP1, 0u);
  reussi = TResponsableGEP::SupprimerTous(base, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
}

// Each older layout reads what it held: two lines of 25 before 12, no other telephone before
// 12 either, no text messages before 13, no country before 13, no department, situation,
// profession nor private address before 14, never an IdPrv before 14.0.2.
TEST_F(ResponsablesGEP, OlderLayoutsReadWhatTheyHeld) {
  const std::string ligne(32, 'l');
  struct TCas {
    int Majeur, Mineur, Release;
    bool Lignes32, AutreTelephone, AvecSMS, Pays, Situation, IdPrv;
  };
  for (const TCas& c : std::vector<TCas>{{11, 5, 0, false, false, false, false, false, false},
                                         {12, 0, 1, false, true, false, false, false, false},
                                         {12, 5, 0, false, true, true, false, false, false},
                                         {13, 0, 0, true, true, true, true, false, false},
                                         {14, 0, 1, true, true, true, true, true, false},
                                         {14, 0, 2, true, true, true, true, true, true}}) {
    SCOPED_TRACE(Formater("%d.%d.%d", {c.Majeur, c.Mineur, c.Release}));
    OuvrirEnVersion(static_cast<std::uint8_t>(c.Majeur), static_cast<std::uint8_t>(c.Mineur),
                    static_cast<std::uint8_t>(c.Release));
    Preparer();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPays(base, "Italie", "", "", &r)) << Codes(r);
    const std::uint32_t pays = TypeQo::ArticleCourant(TPays::Table(base)->Curseur());
    TypeResponsableGEP m = ModeleResponsable("DUPONT", "Jean", ligne);
    EcrireTexteCourt(&m.Adresse2, 32, "Rue B");
    EcrireTexteCourt(&m.Adresse3, 32, "Bat C");
    EcrireTexteCourt(&m.Departement, 3, "069");
    EcrireTexteCourt(&m.AutreTelephone, 20, "0405");
    EcrireTexteCourt(&m.TelephonePortable, 20, "0607");
    m.AvecSMS = 1;
    m.Pays = pays;
    m.Situation = Libelle(GenreSituation, "Marié");
    m.AdressePrivee = 1;
    m.IdPrv = 77;
    (void)Responsable(m);
    const TypeResponsableGEP lu = RelireEnVersion(c.Majeur, c.Mineur, c.Release, "DUPONT");
    EXPECT_EQ(LireTexteCourt(&lu.Prenoms), "Jean");
    EXPECT_EQ(LireTexteCourt(&lu.Adresse1), c.Lignes32 ? ligne : ligne.substr(0, 25));
    EXPECT_EQ(LireTexteCourt(&lu.Adresse2), "Rue B");
    EXPECT_EQ(LireTexteCourt(&lu.Adresse3), c.Lignes32 ? "Bat C" : "");
    EXPECT_EQ(LireTexteCourt(&lu.TelephonePortable), "0607");
    EXPECT_EQ(LireTexteCourt(&lu.AutreTelephone), c.AutreTelephone ? "0405" : "");
    EXPECT_EQ(lu.AvecSMS, c.AvecSMS ? 1 : 0);
    EXPECT_EQ(lu.Pays != 0, c.Pays);
    EXPECT_EQ(lu.Situation != 0, c.Situation);
    EXPECT_EQ(LireTexteCourt(&lu.Departement), c.Situation ? "069" : "");
    EXPECT_EQ(lu.AdressePrivee, c.Situation ? 1 : 0);
    EXPECT_EQ(lu.IdPrv, c.IdPrv ? 77u : IdPrvResponsableGEPIndefini);
    EXPECT_NE(lu.Civilite, 0u);
  }
}

// A civility of none does not go to the wire; the checks set a civility that names nothing to
// the empty civility and a country that names nothing to none; a sound record has nothing to
// report; the dumps.
TEST_F(ResponsablesGEP, ChecksCorrectTheCivilityAndTheCountry) {
  TypeResponsableGEP m = ModeleResponsable("LEROY");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPays(base, "Chili", "", "", &r)) << Codes(r);
  m.Pays = TypeQo::ArticleCourant(TPays::Table(base)->Curseur());
  const std::uint32_t n = Responsable(m);
  TypeResponsableGEP sans = Lu(n);
  sans.Civilite = 0;
  std::array<std::uint8_t, TailleReseauResponsableGEP> reseau{};
  std::string echec;
  EXPECT_FALSE(ConvertirVersReseau(GenreResponsableGEP, base, &sans, reseau.data(), &echec));
  EXPECT_EQ(echec, "Civilite inexistante");

  for (const auto& [genre, numero] : {std::pair{&GenreCivilite, madame}, std::pair{&GenrePays, m.Pays}}) {
    ASSERT_TRUE(Table(*genre)->AllerA(numero));
    ASSERT_EQ(Table(*genre)->SupprimerArticleCourant(), nullptr);
  }
  const std::string texte = VerifierTable(TableResponsables(), false);
  EXPECT_NE(texte.find("NumeroCivilite incorrect pour le ResponsableGEP"), std::string::npos) << texte;
  EXPECT_NE(texte.find("NumeroPays incorrect pour le ResponsableGEP"), std::string::npos) << texte;
  (void)VerifierTable(TableResponsables(), true);
  EXPECT_EQ(Lu(n).Civilite, vide);
  EXPECT_EQ(Lu(n).Pays, 0u);
  EXPECT_EQ(VerifierTable(TableResponsables(), false), "");

  EXPECT_EQ(TResponsableGEP::Decrire(base, n, (1ull << 0) | (1ull << 3) | (1ull << 15) | (1ull << 19)),
            Formater("ResponsableGEP : N°%d; Nom = 'LEROY'; Civilite = %d; AvecSMS = 'NON';", {n, vide}));
  EXPECT_EQ(TResponsableGEP::Decrire(base, 4242, 1, {}, 2), "  ResponsableGEP N°4242 inconnu");
}

class ResponsablesElevesGEP : public BaseResponsablesGEP {
 protected:
  TNetGenre* Table() const { return TResponsablesEleveGEP::Table(base); }
};

// Guardians 92 and 93, kinships 68, each with its value and in that order; the same number in
// the GEP file 37 with the record, through the creation from a number too; the same guardian
// in both places is accepted.
TEST_F(ResponsablesElevesGEP, TheCreationChecksItsReferencesThenTheNumber) {
  const std::uint32_t g = Responsable("G");
  const std::uint32_t premier = Responsables(10, g, g);
  using TCas = std::tuple<const char*, TypeResponsablesEleveGEP, TTroisCodes>;
  for (const auto& [cas, m, attendu] : std::vector<TCas>{
           {"first guardian", {0, 0, 11, 4242, 4243, 0, 0}, {134, 92, 4242}},
           {"second guardian", {0, 0, 11, g, 4243, 4244, 0}, {134, 93, 4243}},
           {"first kinship", {0, 0, 11, g, 0, 4244, 4245}, {134, 68, 4244}},
           {"second kinship", {0, 0, 11, 0, 0, 0, 4245}, {134, 68, 4245}},
           {"same number", {0, 0, 10, 0, 0, 0, 0}, {134, 37, premier}},
       }) {
    SCOPED_TRACE(cas);
    TResultatParCode* r = nullptr;
    const bool reussi = TResponsablesEleveGEP::CreerSurModele(base, m, &r);
    EXPECT_EQ(Reponse(reussi, r), attendu);
  }
  TResultatParCode* r = nullptr;
  bool reussi = TResponsablesEleveGEP::Creer(base, 10, &r);
  EXPECT_EQ(Reponse(reussi, r), (TTroisCodes{134, 37, premier}));
  reussi = TResponsablesEleveGEP::Creer(base, 11, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(Table()->NombreArticles(), 2u);
  ASSERT_TRUE(TResponsablesEleveGEP::ChercherParNumeroEREGEP(base, 10));
  EXPECT_EQ(Courant(GenreResponsablesEleveGEP), premier);
  EXPECT_EQ(TResponsablesEleveGEP::ListerDeResponsableGEP2(base, g), (std::vector<std::uint32_t>{premier}));
}

// A record three GEP students share: checking only changes nothing; the deletion leaves the
// three without a record, then the record goes.
TEST_F(ResponsablesElevesGEP, ADeletionClearsTheStudentsSharingTheRecord) {
  const std::uint32_t n = Responsables(5);
  const std::uint32_t eleves[] = {EleveGEP("A", n), EleveGEP("B", n), EleveGEP("C", n)};
  const std::uint32_t autre = EleveGEP("D", Responsables(6));
  const auto avant = InstantaneGenres(base);
  ASSERT_TRUE(Table()->AllerA(n));
  TResultatParCode* r = nullptr;
  bool reussi = TResponsablesEleveGEP::SupprimerCourant(base, &r, 1);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(Table()->AllerA(n));
  reussi = TResponsablesEleveGEP::SupprimerCourant(base, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_FALSE(TResponsablesEleveGEP::Existe(base, n));
  for (const std::uint32_t e : eleves) EXPECT_EQ(LuEleveGEP(e).ResponsablesEleveGEP, 0u) << e;
  EXPECT_NE(LuEleveGEP(autre).ResponsablesEleveGEP, 0u);
  reussi = TResponsablesEleveGEP::SupprimerTous(base, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(Table()->NombreArticles(), 0u);
  EXPECT_EQ(LuEleveGEP(autre).ResponsablesEleveGEP, 0u);
}

// The reference orders: none accepted, a record that is not there 11 with its value; the
// kinships listed by place; a kinship's deletion clears it in both places.
TEST_F(ResponsablesElevesGEP, KinshipsAreListedByPlaceAndGoWithTheirRecord) {
  const std::uint32_t pere = Libelle(GenreLienParente, "Père"), mere = Libelle(GenreLienParente, "Mère");
  const std::uint32_t a = Responsables(1), b = Responsables(2);
  TResultatParCode* r = nullptr;
  const auto modifier = [&](std::uint32_t n, const char* classe, std::uint32_t v) {
    EXPECT_TRUE(Table()->AllerA(n));
    const bool reussi = TResponsablesEleveGEP::Modifier(base, classe, v, &r);
    return Reponse(reussi, r);
  };
  EXPECT_EQ(modifier(a, "TOrdreModifierLienParente1ResponsablesEleveGEP", pere), TTroisCodes{});
  EXPECT_EQ(modifier(a, "TOrdreModifierLienParente2ResponsablesEleveGEP", mere), TTroisCodes{});
  EXPECT_EQ(modifier(b, "TOrdreModifierLienParente2ResponsablesEleveGEP", pere), TTroisCodes{});
  EXPECT_EQ(modifier(b, "TOrdreModifierResponsableGEP1ResponsablesEleveGEP", 4242), (TTroisCodes{134, 11, 4242}));
  EXPECT_EQ(modifier(b, "TOrdreModifierResponsableGEP1ResponsablesEleveGEP", 0), TTroisCodes{});
  EXPECT_EQ(TResponsablesEleveGEP::ListerDeLienParente(base, 0, pere), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TResponsablesEleveGEP::ListerDeLienParente(base, 1, pere), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(TResponsablesEleveGEP::ListerDeLienParente(base, 2, pere), (std::vector<std::uint32_t>{b}));
  ASSERT_TRUE(TListeLibellee::Table(GenreLienParente, base)->AllerA(pere));
  const bool reussi = TListeLibellee::Supprimer(GenreLienParente, base, false, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(LuResponsables(a).LienParente1, 0u);
  EXPECT_EQ(LuResponsables(a).LienParente2, mere);
  EXPECT_EQ(LuResponsables(b).LienParente2, 0u);
}

// A base before 14 reads no kinship; from 14 on they are kept; the dump of a record with its
// guardian below (the name right-aligned in the width, wider than it).
TEST_F(ResponsablesElevesGEP, OlderBasesHoldNoKinship) {
  for (const auto& [majeur, kinships] : std::vector<std::pair<int, bool>>{{13, false}, {14, true}}) {
    SCOPED_TRACE(majeur);
    OuvrirEnVersion(static_cast<std::uint8_t>(majeur), 0, 0);
    Preparer();
    const std::uint32_t g = Responsable("G");
    TypeResponsablesEleveGEP m;
    m.NumeroEREGEP = 77;
    m.ResponsableGEP2 = g;
    m.LienParente1 = Libelle(GenreLienParente, "Tante");
    (void)Responsables(0);  // another record before
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TResponsablesEleveGEP::CreerSurModele(base, m, &r)) << Codes(r);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(static_cast<std::uint8_t>(majeur), 0, 0);
    TResultat* lu = base->LireFichiers(nullptr);
    EXPECT_EQ(lu, nullptr) << TexteResultat(lu);
    Liberer(lu);
    ASSERT_TRUE(TResponsablesEleveGEP::ChercherParNumeroEREGEP(base, 77));
    const TypeResponsablesEleveGEP a = LuResponsables(Courant(GenreResponsablesEleveGEP));
    EXPECT_NE(a.ResponsableGEP2, 0u);
    EXPECT_EQ(a.LienParente1 != 0, kinships);
    EXPECT_EQ(TResponsablesEleveGEP::Decrire(base, Courant(GenreResponsablesEleveGEP), 0x28, {}, 0, false, true),
              Formater("ResponsablesEleveGEP : NumeroEREGEP = 77; ResponsableGEP2 = %d;\r\n"
                       "ResponsableGEP : Nom = 'G'; Prenoms = 'Anne';",
                       {a.ResponsableGEP2}));
  }
}

// A merge finds a GEP guardian again by its key (the civility translated), copies a new one,
// leaves out one whose situation has no counterpart; then the records by student follow their
// guardians: found again by number, copied with the translated guardian, or left out.
TEST_F(ResponsablesElevesGEP, AMergeFollowsTheGuardians) {
  const std::uint32_t ici = Responsable("DURAND");
  const std::uint32_t recordIci = Responsables(1, ici);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeCivilite c;
  EcrireTexteCourt(&c.Libelle, 5, "Mme");
  const std::uint32_t civiliteAutre = AjouterDans(autre, GenreCivilite, &c);
  TypeArticleTroisLibelles<1> situation;
  EcrireTexteCourt(&situation.LibelleLong, LongueurLibelleLongListe, "Veuf");
  const std::uint32_t situationAutre = AjouterDans(autre, GenreSituation, &situation);
  const auto source = [&](const char* nom, std::uint32_t sit) {
    TypeResponsableGEP a;
    a.Civilite = civiliteAutre;
    a.Situation = sit;
    EcrireTexteCourt(&a.Nom, 20, nom);
    EcrireTexteCourt(&a.Prenoms, 25, "anne");
    EcrireTexteCourt(&a.Adresse1, 32, "1 RUE A");
    return AjouterDans(autre, GenreResponsableGEP, &a);
  };
  const std::uint32_t durand = source("durand", 0), nouveau = source("NOUVEAU", 0), seul = source("SEUL", situationAutre);
  const auto record = [&](std::uint32_t numero, std::uint32_t premier) {
    TypeResponsablesEleveGEP a;
    a.NumeroEREGEP = numero;
    a.ResponsableGEP1 = premier;
    return AjouterDans(autre, GenreResponsablesEleveGEP, &a);
  };
  (void)record(1, durand);
  (void)record(2, nouveau);
  (void)record(3, seul);
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TableDuGenre(autre, "CIVILITE"), civiliteAutre,
                                                                      madame));
  for (const TGenreTable* g : {&GenreResponsableGEP, &GenreResponsablesEleveGEP}) {
    TResultat* e = TCustomNetTable::Fusionner(TableDuGenre(base, g->Nom), TableDuGenre(autre, g->Nom), parametres.get());
    TResultat* cumul = nullptr;
    parametres->TransfererResultat(cumul);
    if (e != nullptr && e != cumul) TErreur::AjouterA(e, cumul, "fusion");
    EXPECT_EQ(cumul, nullptr) << TexteResultat(cumul);
    Liberer(cumul);
  }
  EXPECT_EQ(TResponsableGEP::Table(base)->NombreArticles(), 2u);
  ASSERT_TRUE(TResponsableGEP::ChercherParCle(base, "NOUVEAU", "anne", "1 rue a", madame));
  const std::uint32_t copie = Courant(GenreResponsableGEP);
  EXPECT_EQ(Table()->NombreArticles(), 2u);
  EXPECT_EQ(LuResponsables(recordIci).ResponsableGEP1, ici);
  ASSERT_TRUE(TResponsablesEleveGEP::ChercherParNumeroEREGEP(base, 2));
  EXPECT_EQ(LuResponsables(Courant(GenreResponsablesEleveGEP)).ResponsableGEP1, copie);
  EXPECT_FALSE(TResponsablesEleveGEP::ChercherParNumeroEREGEP(base, 3));
  Liberer(autre);
}

// The conversion of a base before 10.0.5.0 deletes every GEP guardian link of students and every
// GEP guardian; a base of 10.0.5.0 keeps them.
TEST_F(ResponsablesElevesGEP, TheConversionOfABaseBefore10050DeletesTheGEPGuardians) {
  for (const std::uint32_t build : {0u, 9u}) {
    const std::uint32_t responsable = Responsable(build == 0 ? "Durand" : "Martin");
    (void)Responsables(build + 1, responsable);
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 10, 0, build == 0 ? 5 : 4, build));
    ConvertirBaseAncienne(contexte, 0);
    EXPECT_EQ(TResponsableGEP::Table(base)->NombreArticles() == 0, build == 9) << build;
    EXPECT_EQ(TResponsablesEleveGEP::Table(base)->NombreArticles() == 0, build == 9) << build;
  }
}

}  // namespace brevanor::test
