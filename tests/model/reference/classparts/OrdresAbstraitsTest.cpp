// The partition, modality and level orders declared ahead of their kinds, over their own
// kinds.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/administration/Civilites.h"
#include "model/administration/LettresType.h"
#include "model/administration/Modalites.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresAbstraitsReferences.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/Contrats.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/classparts/Partitions.h"
#include "netbase/Modes.h"

namespace brevanor::test {

namespace {

template <std::uint32_t N>
std::string abstraitsTexte(TTexteCourt<N> texte) {
  return LireTexteCourt(&texte);
}

}  // namespace

class OrdresAbstraits : public BaseGenresEssai {
 protected:
  // Runs the order (owned here); the record it created.
  std::uint32_t Executer(TOrdreDBReseauModal* ordre) {
    TPossede<TOrdreDBReseauModal> o(ordre);
    EXPECT_NE(o, nullptr);
    if (o == nullptr) return 0;
    TResultat* r = o->Executer();
    EXPECT_EQ(Codes(r), TTroisCodes{});
    auto* c = dynamic_cast<TOrdreDBReseauCreation*>(o.get());
    return c != nullptr ? c->GetNumeroCree() : 0;
  }
  template <typename T>
  T Lu(const TGenreTable& genre, std::uint32_t numero) {
    T t;
    TypeQo::LireArticle(Table(genre)->Curseur(), numero, &t);
    return t;
  }
  std::vector<std::uint8_t> RequeteAbs(TOrdreReseau* o) { return OctetsRequete(contexte, o); }
  TPossede<TOrdreDBReseauModal> RelireAbs(std::string_view classe, const std::vector<std::uint8_t>& octets) {
    return RelireRequete(contexte, classe, octets);
  }
};

TEST_F(OrdresAbstraits, ConstructorsCutTheirTexts) {
  const std::uint32_t classe = AjouterNombre(GenreTableClasse, 3);
  const std::uint32_t p = Executer(CreerOrdreCreerPartition(Table(GenreTablePartition), "Groupes12345X", classe, 1, 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypePartition>(GenreTablePartition, p).Nom), "Groupes12345");
  EXPECT_EQ(Lu<TypePartition>(GenreTablePartition, p).GenerationAutomatique, 1);
  ASSERT_TRUE(Table(GenreTablePartition)->AllerA(p));
  Executer(CreerOrdreModifierNomPartition(Table(GenreTablePartition), "Langues vivantes", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypePartition>(GenreTablePartition, p).Nom), "Langues viva");

  const std::uint32_t m = Executer(CreerOrdreCreerModalite(Table(GenreModalite), 0, "ABC", std::string(16, 'l'), 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeModalite>(GenreModalite, m).Code), "AB");
  EXPECT_EQ(abstraitsTexte(Lu<TypeModalite>(GenreModalite, m).Libelle), std::string(15, 'l'));
  ASSERT_TRUE(Table(GenreModalite)->AllerA(m));
  Executer(CreerOrdreModifierCodeModalite(Table(GenreModalite), "ÉTÉ", 0));
  Executer(CreerOrdreModifierLibelleModalite(Table(GenreModalite), "Option facultative", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeModalite>(GenreModalite, m).Code), "ÉT");
  EXPECT_EQ(abstraitsTexte(Lu<TypeModalite>(GenreModalite, m).Libelle), "Option facultat");

  const std::uint32_t n = Executer(CreerOrdreCreerNiveau(Table(GenreNiveau), "Terminales", 0));
  const std::uint32_t n2 = Executer(CreerOrdreCreerNiveau(Table(GenreNiveau), "Secondes GT", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeNiveau>(GenreNiveau, n).Libelle), "Terminales");
  EXPECT_EQ(abstraitsTexte(Lu<TypeNiveau>(GenreNiveau, n2).Libelle), "Secondes G");
}

TEST_F(OrdresAbstraits, APartitionForClassZeroTravelsWithZero) {
  TPossede<TOrdreDBReseauModal> zero(CreerOrdreCreerPartition(Table(GenreTablePartition), "P", 0, 0, 0));
  TPossede<TOrdreDBReseauModal> lu = RelireAbs("TOrdreCreerPartition", RequeteAbs(zero.get()));
  EXPECT_FALSE(zero->GetErreurConversion());
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->GetCardinal(1), 0u);
  EXPECT_EQ(lu->GetChaine(0), "P");

  // A class travels as its ident; a number without record sets the conversion error, which
  // the kind answers with 11.
  const std::uint32_t classe = AjouterNombre(GenreTableClasse, 3);
  TPossede<TOrdreDBReseauModal> une(CreerOrdreCreerPartition(Table(GenreTablePartition), "P", classe, 0, 0));
  TPossede<TOrdreDBReseauModal> uneLue = RelireAbs("TOrdreCreerPartition", RequeteAbs(une.get()));
  EXPECT_FALSE(uneLue->GetErreurConversion());
  EXPECT_EQ(uneLue->GetCardinal(1), classe);
  TPossede<TOrdreDBReseauModal> inconnue(CreerOrdreCreerPartition(Table(GenreTablePartition), "P", 77, 0, 0));
  (void)RequeteAbs(inconnue.get());
  EXPECT_TRUE(inconnue->GetErreurConversion());
  EXPECT_EQ(Codes(inconnue->Executer()).CodeSecondaire, 11u);
}

TEST_F(OrdresAbstraits, ADeclarationIsCheckedAgainstTheAbstractOrders) {
  EXPECT_EQ(DefautOrdresAbstraits(GenreNiveau, OrdresAbstraitsNiveaux()), "");
  EXPECT_EQ(DefautOrdresAbstraits(GenreTablePartition, OrdresAbstraitsPartitions()), "");
  EXPECT_EQ(DefautOrdresAbstraits(GenreModalite, OrdresAbstraitsModalites()), "");
  EXPECT_EQ(OrdreAbstrait("TOrdreCreerModalite")->Parametres[2].Largeur, LongueurLibelleModalite);
  EXPECT_EQ(CreerOrdreCreerNiveau(nullptr, "x", 0), nullptr);
}

// The whole-table colour order of a class's partitions: the class travels as its ident (0
// as 0), a class without ident answers 11; the row is a whole-table order as its abstract
// order says (what it colours is the partitions' own test).
TEST_F(OrdresAbstraits, TheColourOrderOfAClassTravelsWithItsClass) {
  const std::uint32_t classe = AjouterNombre(GenreTableClasse, 2);
  TPossede<TOrdreDBReseauModal> ordre(
      CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenreTablePartition), classe, 1));
  const std::vector<std::uint8_t> requete = RequeteAbs(ordre.get());
  EXPECT_EQ(ordre->GetCardinal(0), classe) << "the order's own value is kept";
  TPossede<TOrdreDBReseauModal> lu = RelireAbs("TOrdreMettreAJourCouleurDesPartitionsDeClasse", requete);
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->GetCardinal(0), classe);
  EXPECT_EQ(Codes(ordre->Executer()), TTroisCodes{});

  TPossede<TOrdreDBReseauModal> zero(CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenreTablePartition), 0, 0));
  TPossede<TOrdreDBReseauModal> zeroLu = RelireAbs("TOrdreMettreAJourCouleurDesPartitionsDeClasse", RequeteAbs(zero.get()));
  EXPECT_FALSE(zeroLu->GetErreurConversion());
  EXPECT_EQ(zeroLu->GetCardinal(0), 0u);
  TPossede<TOrdreDBReseauModal> inconnue(
      CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenreTablePartition), 77, 0));
  (void)RequeteAbs(inconnue.get());
  EXPECT_TRUE(inconnue->GetErreurConversion());
  EXPECT_EQ(Codes(inconnue->Executer()).CodeSecondaire, 11u);
}

// The kinds kept with other kinds give their abstract orders: bases, published parameters.
TEST_F(OrdresAbstraits, ReferenceKindsGiveTheirAbstractOrders) {
  for (const auto& [genre, ordres] : std::vector<std::pair<const TGenreTable*, std::span<const TOrdreAbstrait>>>{
           {&GenreGrade, OrdresAbstraitsGrades()},
           {&GenreMEFGEP, OrdresAbstraitsMEFGEP()},
           {&GenreContrat, OrdresAbstraitsContrats()},
           {&GenreDisciplineGEP, OrdresAbstraitsDisciplinesGEP()},
           {&GenrePonderation, OrdresAbstraitsPonderations()},
           {&GenreLettreType, OrdresAbstraitsLettresType()},
           {&GenreCivilite, OrdresAbstraitsCivilites()}}) {
    SCOPED_TRACE(genre->Nom);
    EXPECT_EQ(DefautOrdresAbstraits(*genre, ordres), "");
  }
}

// A form letter's label is cut to 40, its file name kept whole up to 255, the other values go to
// their fields; a civility's label is cut to 5; without the kind's table no order is made.
TEST_F(OrdresAbstraits, FormLettersAndCivilitiesCutTheirTexts) {
  const std::string fichier = std::string(200, 'f') + ".rtf";
  const std::uint32_t l = Executer(CreerOrdreCreerLettreType(Table(GenreLettreType), std::string(45, 'L'), 3, 2,
                                                             fichier, 46000.5, true, false, true, 0));
  const TypeLettreType lettre = Lu<TypeLettreType>(GenreLettreType, l);
  EXPECT_EQ(abstraitsTexte(lettre.Libelle), std::string(40, 'L'));
  EXPECT_EQ(lettre.Categorie, 3);
  EXPECT_EQ(lettre.TypeDestinataire, 2);
  EXPECT_EQ(abstraitsTexte(lettre.NomDuFichier), fichier);
  EXPECT_EQ(lettre.DateCreation, 46000.5);
  EXPECT_EQ(lettre.FichierPresent, 1);
  EXPECT_EQ(lettre.Modifiable, 0);
  EXPECT_EQ(lettre.EstDefaut, 1);
  ASSERT_TRUE(Table(GenreLettreType)->AllerA(l));
  Executer(CreerOrdreModifierNomDuFichierLettreType(Table(GenreLettreType), std::string(280, 'g'), 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeLettreType>(GenreLettreType, l).NomDuFichier), std::string(255, 'g'));
  Executer(CreerOrdreModifierLibelleLettreType(Table(GenreLettreType), std::string(41, 'M'), 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeLettreType>(GenreLettreType, l).Libelle), std::string(40, 'M'));
  const std::uint32_t c = Executer(CreerOrdreCreerCivilite(Table(GenreCivilite), "Madame", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeCivilite>(GenreCivilite, c).Libelle), "Madam");
  ASSERT_TRUE(Table(GenreCivilite)->AllerA(c));
  Executer(CreerOrdreModifierLibelleCivilite(Table(GenreCivilite), "Monsieur", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TypeCivilite>(GenreCivilite, c).Libelle), "Monsi");
  EXPECT_EQ(CreerOrdreCreerEtablissementVS(nullptr, "Lycée", 0), nullptr);
  EXPECT_EQ(CreerOrdreCreerCivilite(nullptr, "M", 0), nullptr);
  EXPECT_EQ(OrdreAbstrait("TOrdreModifierNomEtablissementVS")->Parametres[0].Largeur, LongueurNomEtablissementVS);
}

// A grade's creation from a model travels as its 32-byte record: read back, the same ident and
// label, the position left out.
TEST_F(OrdresAbstraits, AGradeModelTravelsAsItsRecord) {
  TypeGrade g;
  g.Position = 77;
  g.Ident = 5;
  EcrireTexteCourt(&g.Libelle, LongueurLibelleGrade, "Professeur certifié");
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreGrade, "TOrdreCreerGradeSurModele", TableGrade(base), 0));
  auto* c = dynamic_cast<TOrdreGenreCreation*>(o.get());
  ASSERT_NE(c, nullptr);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&g);
  c->Modele.assign(p, p + sizeof g);
  const std::vector<std::uint8_t> octets = RequeteAbs(o.get());
  // The last 32 bytes: the ident, then the label's length and characters.
  ASSERT_GE(octets.size(), 32u);
  const std::size_t debut = octets.size() - 32;
  EXPECT_EQ(octets[debut], 5);
  EXPECT_EQ(octets[debut + 4], 19);
  EXPECT_EQ(octets[debut + 5], 'P');
  TPossede<TOrdreDBReseauModal> lu = RelireAbs("TOrdreCreerGradeSurModele", octets);
  auto* relu = dynamic_cast<TOrdreGenreCreation*>(lu.get());
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->Modele.size(), sizeof(TypeGrade));
  TypeGrade r;
  std::memcpy(&r, relu->Modele.data(), sizeof r);
  EXPECT_EQ(r.Ident, 5u);
  EXPECT_EQ(r.Position, 0);
  EXPECT_EQ(abstraitsTexte(r.Libelle), "Professeur certifié");
}

}  // namespace brevanor::test
