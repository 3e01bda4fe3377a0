// Civilities and form letters: their stored records at their offsets, the whole record their
// model orders carry in a request, the civility's key and empty article, what a civility's
// deletion does to the records that name it, and check-only orders that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsRequetes.h"
#include "model/administration/Civilites.h"
#include "model/administration/LettresType.h"
#include "model/orders/OrdresAbstraitsReferences.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/classparts/OrdresAbstraits.h"

namespace brevanor::test {

namespace {

TypeLettreType civlModeleLettre(std::string_view libelle) {
  TypeLettreType l;
  EcrireTexteCourt(&l.Libelle, 40, libelle);
  l.Categorie = 7;
  l.TypeDestinataire = 1;
  EcrireTexteCourt(&l.NomDuFichier, 255, "convocation é.rtf");
  l.DateCreation = 45000.25;
  l.FichierPresent = 1;
  l.Modifiable = 1;
  return l;
}

TypeCivilite civlModeleCivilite(std::string_view libelle) {
  TypeCivilite c;
  EcrireTexteCourt(&c.Libelle, 5, libelle);
  return c;
}

// The last n bytes of a request.
std::vector<std::uint8_t> civlFin(const std::vector<std::uint8_t>& octets, std::size_t n) {
  return octets.size() < n ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>(octets.end() - n, octets.end());
}

}  // namespace

class CivilitesLettresType : public BasePersonnesEssai {
 protected:
  template <typename T>
  T Lu(const TGenreTable& genre, std::uint32_t numero) {
    T t;
    EXPECT_TRUE(TypeQo::LireArticle(Table(genre)->Curseur(), numero, &t));
    return t;
  }
  std::uint32_t Lettre(std::string_view libelle) {
    const TypeLettreType l = civlModeleLettre(libelle);
    return Ajouter(GenreLettreType, &l);
  }
};

// A civility is 12 bytes: ident, label (length byte and five characters), two zero bytes. A form
// letter is 320: ident, label of 40, category, recipient kind, file name of 255, a padding byte,
// the date at 304, the three flags at 312, five zero bytes. Both come back whole.
TEST_F(CivilitesLettresType, TheStoredRecords) {
  TypeCivilite c = civlModeleCivilite("Madame");
  c.Ident = 0x0A0B0C0D;
  std::uint8_t rc[12];
  std::memset(rc, 0xAA, sizeof rc);
  ASSERT_TRUE(ConvertirVersReseau(GenreCivilite, base, &c, rc));
  const std::uint8_t attenduC[12] = {0x0D, 0x0C, 0x0B, 0x0A, 5, 'M', 'a', 'd', 'a', 'm', 0, 0};
  EXPECT_EQ(std::memcmp(rc, attenduC, sizeof rc), 0);
  TypeCivilite cRetour;
  ASSERT_TRUE(ConvertirVersMemoire(GenreCivilite, base, rc, &cRetour));
  EXPECT_EQ(cRetour.Ident, c.Ident);
  EXPECT_EQ(LireTexteCourt(&cRetour.Libelle), "Madam");

  TypeLettreType l = civlModeleLettre(std::string(50, 'L'));
  l.Ident = 3;
  l.EstDefaut = 1;
  l.Modifiable = 0;
  EcrireTexteCourt(&l.NomDuFichier, 255, std::string(300, 'f'));
  std::vector<std::uint8_t> rl(320, 0xAA);
  ASSERT_TRUE(ConvertirVersReseau(GenreLettreType, base, &l, rl.data()));
  std::vector<std::uint8_t> attenduL(320, 0);
  attenduL[0] = 3;
  attenduL[4] = 40;
  std::memset(attenduL.data() + 5, 'L', 40);
  attenduL[45] = 7;
  attenduL[46] = 1;
  attenduL[47] = 255;
  std::memset(attenduL.data() + 48, 'f', 255);
  const double date = 45000.25;
  std::memcpy(attenduL.data() + 304, &date, 8);
  attenduL[312] = 1;
  attenduL[314] = 1;
  EXPECT_EQ(rl, attenduL);
  TypeLettreType lRetour;
  ASSERT_TRUE(ConvertirVersMemoire(GenreLettreType, base, rl.data(), &lRetour));
  EXPECT_EQ(std::memcmp(&lRetour, &l, sizeof l), 0);
}

// The model orders write the kind's whole wire record after the inherited request part and read
// it back into the model: a civility's 12 bytes, a form letter's 320 (creation and change).
TEST_F(CivilitesLettresType, TheModelOrdersCarryTheWholeRecord) {
  TypeCivilite c = civlModeleCivilite("Dr");
  c.Position = 55;
  c.Ident = 12;
  TPossede<TOrdreDBReseauModal> oc(CreerOrdreCreerCiviliteSurModele(TableCivilite(base), c, 0));
  const std::vector<std::uint8_t> requeteC = OctetsRequete(contexte, oc.get());
  const std::vector<std::uint8_t> finC{12, 0, 0, 0, 2, 'D', 'r', 0, 0, 0, 0, 0};
  EXPECT_EQ(civlFin(requeteC, 12), finC);
  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> luC = RelireRequete(contexte, "TOrdreCreerCiviliteSurModele", requeteC, &toutLu);
  EXPECT_TRUE(toutLu);
  auto* relueC = dynamic_cast<TOrdreGenreCreation*>(luC.get());
  ASSERT_NE(relueC, nullptr);
  c.Position = 0;
  ASSERT_EQ(relueC->Modele.size(), sizeof c);
  EXPECT_EQ(std::memcmp(relueC->Modele.data(), &c, sizeof c), 0);

  TypeLettreType l = civlModeleLettre("Convocation");
  l.Ident = 4;
  std::vector<std::uint8_t> filaire(320);
  ASSERT_TRUE(ConvertirVersReseau(GenreLettreType, base, &l, filaire.data()));
  const std::uint32_t existante = Lettre("Avertissement");
  ASSERT_TRUE(Table(GenreLettreType)->AllerA(existante));
  for (const char* classe : {"TOrdreCreerLettreTypeSurModele", "TOrdreModifierLettreTypeSurModele"}) {
    SCOPED_TRACE(classe);
    TPossede<TOrdreDBReseauModal> o(std::string_view(classe) == "TOrdreCreerLettreTypeSurModele"
                                        ? CreerOrdreCreerLettreTypeSurModele(TableLettreType(base), l, 0)
                                        : CreerOrdreModifierLettreTypeSurModele(TableLettreType(base), l, 0));
    const std::vector<std::uint8_t> requete = OctetsRequete(contexte, o.get());
    EXPECT_EQ(civlFin(requete, 320), filaire);
    TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, classe, requete, &toutLu);
    EXPECT_TRUE(toutLu);
    const std::vector<std::uint8_t>* modele = nullptr;
    if (auto* cr = dynamic_cast<TOrdreGenreCreation*>(lu.get())) modele = &cr->Modele;
    if (auto* un = dynamic_cast<TOrdreGenreUnitaire*>(lu.get())) modele = &un->Modele;
    ASSERT_NE(modele, nullptr);
    ASSERT_EQ(modele->size(), sizeof l);
    EXPECT_EQ(std::memcmp(modele->data(), &l, sizeof l), 0);
  }
  // The change from a model rewrites the current form letter.
  TPossede<TOrdreDBReseauModal> m(CreerOrdreModifierLettreTypeSurModele(TableLettreType(base), l, 0));
  EXPECT_EQ(Codes(m->Executer()), TTroisCodes{});
  const TypeLettreType apres = Lu<TypeLettreType>(GenreLettreType, existante);
  EXPECT_EQ(LireTexteCourt(&apres.Libelle), "Convocation");
  EXPECT_EQ(apres.Categorie, 7);
  EXPECT_EQ(apres.DateCreation, 45000.25);
  EXPECT_EQ(CreerOrdreCreerLettreTypeSurModele(nullptr, l, 0), nullptr);
}

// A form letter's creation from values publishes the category and the recipient kind as signed
// numbers, the date as a date and time and the three flags as Booleans, and each travels in the
// request as the stream writes its type: four bytes, the 8-byte real, one byte. Read back, the
// order holds the same values and creates the letter they describe.
TEST_F(CivilitesLettresType, AFormLetterCreationCarriesEachValueInItsOwnType) {
  const double date = 45000.75;
  TPossede<TOrdreDBReseauModal> o(CreerOrdreCreerLettreType(TableLettreType(base), "Convocation", 200, 3, "c.rtf",
                                                            date, true, false, true, 0));
  ASSERT_NE(o, nullptr);
  const std::vector<std::uint8_t> requete = OctetsRequete(contexte, o.get());
  std::vector<std::uint8_t> octetsDate(8);
  std::memcpy(octetsDate.data(), &date, 8);
  struct Cas {
    const char* nom;
    const char* type;
    std::vector<std::uint8_t> valeur;
  };
  // In the order they are published.
  const Cas cas[] = {{"Libelle", "STRING", {11, 0, 0, 0, 'C', 'o', 'n', 'v', 'o', 'c', 'a', 't', 'i', 'o', 'n'}},
                     {"_Categorie", "INTEGER", {200, 0, 0, 0}},
                     {"_TypeDestinataire", "INTEGER", {3, 0, 0, 0}},
                     {"NomDuFichier", "STRING", {5, 0, 0, 0, 'c', '.', 'r', 't', 'f'}},
                     {"DateCreation", "TDateTime", octetsDate},
                     {"FichierPresent", "BOOLEAN", {1}},
                     {"Modifiable", "BOOLEAN", {0}},
                     {"EstDefaut", "BOOLEAN", {1}}};
  const auto proprietes = o->Classe().ProprietesDeclarees();
  EXPECT_EQ(DefautOrdresAbstraits(GenreLettreType, OrdresAbstraitsLettresType()), "");
  const TOrdreAbstrait enCardinal[] = {
      {"TOrdreCreerLettreType", BaseOrdreAbstrait::Creation, {{{"_Categorie", 0, "CARDINAL"}}}}};
  EXPECT_EQ(DefautOrdresAbstraits(GenreLettreType, enCardinal),
            "TOrdreCreerLettreType: _Categorie en INTEGER, attendu CARDINAL\n");
  // Each published parameter travels as its name, its position, its flag, then its value.
  const auto debutParametre = [&](std::string_view nom) -> std::size_t {
    std::vector<std::uint8_t> entete{static_cast<std::uint8_t>(nom.size()), 0, 0, 0};
    entete.insert(entete.end(), nom.begin(), nom.end());
    const auto it = std::search(requete.begin(), requete.end(), entete.begin(), entete.end());
    return it == requete.end() ? std::string::npos : static_cast<std::size_t>(it - requete.begin());
  };
  for (std::size_t k = 0; k < std::size(cas); ++k) {
    SCOPED_TRACE(cas[k].nom);
    const auto p = std::find_if(proprietes.begin(), proprietes.end(),
                                [&](const TProprieteDeclaree& d) { return std::string_view(d.nom) == cas[k].nom; });
    ASSERT_NE(p, proprietes.end());
    EXPECT_STREQ(p->nomDuType, cas[k].type);
    const std::size_t debut = debutParametre(cas[k].nom);
    ASSERT_NE(debut, std::string::npos);
    const std::size_t valeur = debut + 4 + std::strlen(cas[k].nom) + 4 + 1;
    ASSERT_LE(valeur + cas[k].valeur.size(), requete.size());
    EXPECT_EQ(std::vector<std::uint8_t>(requete.begin() + static_cast<std::ptrdiff_t>(valeur),
                                        requete.begin() + static_cast<std::ptrdiff_t>(valeur + cas[k].valeur.size())),
              cas[k].valeur);
    // The next parameter starts right after the value.
    if (k + 1 < std::size(cas)) {
      EXPECT_EQ(debutParametre(cas[k + 1].nom), valeur + cas[k].valeur.size());
    }
  }

  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, "TOrdreCreerLettreType", requete, &toutLu);
  EXPECT_TRUE(toutLu);
  EXPECT_EQ(lu->GetChaine(0), "Convocation");
  EXPECT_EQ(lu->GetEntier(1), 200);
  EXPECT_EQ(lu->GetEntier(2), 3);
  EXPECT_EQ(lu->GetChaine(3), "c.rtf");
  EXPECT_EQ(lu->GetDateHeure(4), date);
  EXPECT_TRUE(lu->GetBooleen(5));
  EXPECT_FALSE(lu->GetBooleen(6));
  EXPECT_TRUE(lu->GetBooleen(7));
  // A request cut before the last flag's byte is a read error.
  const auto coupe = static_cast<std::ptrdiff_t>(debutParametre("EstDefaut") + 4 + 9 + 4 + 1);
  EXPECT_THROW((void)RelireRequete(contexte, "TOrdreCreerLettreType",
                                   std::vector<std::uint8_t>(requete.begin(), requete.begin() + coupe)),
               platform::EErreurFlux);

  EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  const std::uint32_t cree = dynamic_cast<TOrdreDBReseauCreation*>(o.get())->GetNumeroCree();
  const TypeLettreType l = Lu<TypeLettreType>(GenreLettreType, cree);
  EXPECT_EQ(l.Categorie, 200);
  EXPECT_EQ(l.TypeDestinataire, 3);
  EXPECT_EQ(l.DateCreation, date);
  EXPECT_EQ(l.FichierPresent, 1);
  EXPECT_EQ(l.Modifiable, 0);
  EXPECT_EQ(l.EstDefaut, 1);
}

// A form letter created and changed through its orders after the base was written is journaled
// and replays to the same record when the base is read again: its signed numbers, date and
// flags, the flag changes of one letter and of an array.
TEST_F(CivilitesLettresType, JournaledFormLetterOrdersReplay) {
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  TPossede<TOrdreDBReseauModal> creer(CreerOrdreCreerLettreType(TableLettreType(base), "Relance", 255, 2, "r.rtf",
                                                                45123.5, false, true, false, 0));
  EXPECT_EQ(Codes(creer->Executer()), TTroisCodes{});
  const std::uint32_t l = dynamic_cast<TOrdreDBReseauCreation*>(creer.get())->GetNumeroCree();
  creer.reset();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreLettreType, base, "TOrdreModifierFichierPresentLettreType", l, &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetBooleen(0, true); }))
      << Codes(r);
  auto lettres = CreerPossede<TArrayOfNumero>();
  (void)lettres->Ajouter(l);
  TPossede<TOrdreDBReseauModal> defaut(
      CreerOrdreGenre(GenreLettreType, "TOrdreModifierEstDefautTableauLettresType", TableLettreType(base), 0,
                      lettres.get()));
  defaut->SetBooleen(0, true);
  EXPECT_EQ(Codes(defaut->Executer()), TTroisCodes{});
  defaut.reset();
  const TypeLettreType attendu = Lu<TypeLettreType>(GenreLettreType, l);
  EXPECT_EQ(attendu.FichierPresent, 1);
  EXPECT_EQ(attendu.EstDefaut, 1);
  TResultat* relu = Relire();
  EXPECT_EQ(relu, nullptr) << TexteResultat(relu);
  Liberer(relu);
  const TypeLettreType apres = Lu<TypeLettreType>(GenreLettreType, l);
  EXPECT_EQ(LireTexteCourt(&apres.Libelle), "Relance");
  EXPECT_EQ(apres.Categorie, 255);
  EXPECT_EQ(apres.TypeDestinataire, 2);
  EXPECT_EQ(apres.DateCreation, 45123.5);
  EXPECT_EQ(apres.FichierPresent, 1);
  EXPECT_EQ(apres.Modifiable, 1);
  EXPECT_EQ(apres.EstDefaut, 1);
}

// A civility's label is unique whatever its case (37 on creation, also when checking only); the
// empty civility stands for none and the forms of address are defaults: they cannot be renamed
// (8) nor deleted unforced (38).
TEST_F(CivilitesLettresType, LabelsAreUniqueAndTheEmptyCivilityIsProtected) {
  EXPECT_EQ(CiviliteVide(base), vide);
  for (std::uint8_t mode : {0, 1}) {
    SCOPED_TRACE(int(mode));
    TResultatParCode* r = nullptr;
    EXPECT_FALSE(CreerCiviliteSurModele(base, civlModeleCivilite("MME"), &r, mode));
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleCivilite, 37, madame}));
    Liberer(r);
  }
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerCiviliteSurModele(base, civlModeleCivilite("Pr"), &r)) << Codes(r);
  ASSERT_TRUE(ChercherCiviliteParLibelle(base, "pr"));
  const std::uint32_t m = TypeQo::ArticleCourant(TableCivilite(base)->Curseur());
  const TypeCivilite lue = Lu<TypeCivilite>(GenreCivilite, m);
  EXPECT_EQ(LireTexteCourt(&lue.Libelle), "Pr");
  EXPECT_FALSE(ChercherCiviliteParLibelle(base, "Mlle"));

  ASSERT_TRUE(Table(GenreCivilite)->AllerA(vide));
  TPossede<TOrdreDBReseauModal> renommer(CreerOrdreGenre(GenreCivilite, "TOrdreModifierLibelleCivilite",
                                                         TableCivilite(base), 0));
  renommer->SetChaine(0, "Dr");
  EXPECT_EQ(Codes(renommer->Executer()), (TTroisCodes{ModuleCivilite, 8, vide}));
  for (const std::uint32_t protegee : {vide, madame}) {
    EXPECT_FALSE(SupprimerCivilite(base, protegee, false, &r));
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleCivilite, 38, protegee}));
    Liberer(r);
  }
  EXPECT_TRUE(SupprimerCivilite(base, m, false, &r)) << Codes(r);
  EXPECT_FALSE(Table(GenreCivilite)->Existe(m));
  Rouvrir();
  EXPECT_TRUE(ChercherCiviliteParLibelle(base, "mme"));
  EXPECT_EQ(CiviliteVide(base), vide);
}

// Deleting a civility moves the guardians and the teachers that name it to the empty civility
// first; checking only moves and deletes nothing.
TEST_F(CivilitesLettresType, DeletingACivilityMovesWhatNamesItToTheEmptyOne) {
  const std::uint32_t g1 = Responsable("DURAND");
  const std::uint32_t g2 = Responsable("MARTIN");
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, 30, "LEROY");
  p.Civilite = madame;
  const std::uint32_t prof = Ajouter(GenreTableProfesseur, &p);
  const std::uint32_t docteur = Civilite("Dr");
  const std::uint32_t g3 = Responsable("PETIT");
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g3));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreResponsable, base, "TOrdreModifierCiviliteResponsable", g3, &r, 0,
                                      [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, docteur); }))
      << Codes(r);

  // "Mme" is a default civility: its deletion is forced.
  EXPECT_TRUE(SupprimerCivilite(base, madame, true, &r, 1)) << Codes(r);
  EXPECT_TRUE(Table(GenreCivilite)->Existe(madame));
  EXPECT_EQ(Lu<TypeResponsable>(GenreResponsable, g1).Civilite, madame);
  EXPECT_EQ(Lu<TypeProfesseur>(GenreTableProfesseur, prof).Civilite, madame);

  EXPECT_TRUE(SupprimerCivilite(base, madame, true, &r)) << Codes(r);
  EXPECT_FALSE(Table(GenreCivilite)->Existe(madame));
  EXPECT_EQ(Lu<TypeResponsable>(GenreResponsable, g1).Civilite, vide);
  EXPECT_EQ(Lu<TypeResponsable>(GenreResponsable, g2).Civilite, vide);
  EXPECT_EQ(Lu<TypeProfesseur>(GenreTableProfesseur, prof).Civilite, vide);
  EXPECT_EQ(Lu<TypeResponsable>(GenreResponsable, g3).Civilite, docteur);
}

// Every order of both kinds in check-only mode leaves the base file as it was; the records come
// back from the file whole.
TEST_F(CivilitesLettresType, CheckOnlyOrdersWriteNothing) {
  const std::uint32_t l = Lettre("Convocation");
  (void)Lettre("Absence");
  {
    auto tableau = CreerPossede<TArrayOfNumero>();
    auto ordres = OrdresDesGenres(base, {&GenreCivilite, &GenreLettreType}, 1, tableau.get());
    EXPECT_GE(ordres.size(), 15u);
    VerifierOrdresSansEcriture(base, Chemin(), ordres);
  }
  Rouvrir();
  const TypeLettreType relue = Lu<TypeLettreType>(GenreLettreType, l);
  EXPECT_EQ(LireTexteCourt(&relue.NomDuFichier), "convocation é.rtf");
  EXPECT_EQ(relue.DateCreation, 45000.25);
  EXPECT_EQ(relue.Modifiable, 1);
}

// A merge finds a civility again by its label (case ignored) and creates the others.
TEST_F(CivilitesLettresType, AMergeFindsCivilitiesAgainByLabel) {
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  for (const char* libelle : {"", "MME", "Dr"}) {
    TypeCivilite c = civlModeleCivilite(libelle);
    (void)AjouterDans(source, GenreCivilite, &c);
  }
  TResultat* e = FusionnerGenres(base, source, {&GenreCivilite});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  EXPECT_EQ(Table(GenreCivilite)->NombreArticles(), 3u);
  const TypeCivilite mme = Lu<TypeCivilite>(GenreCivilite, madame);
  EXPECT_EQ(LireTexteCourt(&mme.Libelle), "Mme");
  EXPECT_TRUE(ChercherCiviliteParLibelle(base, "dr"));
  Liberer(source);
}

}  // namespace brevanor::test
