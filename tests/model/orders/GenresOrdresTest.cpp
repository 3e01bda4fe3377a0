// The orders a kind's declaration makes, on the precision entries and the test subjects:
// their checks and writes, their travel under their class names (references as idents),
// the procedures of the precision entries, and every order at once in check-only mode and
// on a base opened for consultation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/SessionTravail.h"

namespace brevanor::test {

// Fixture shared by the tests below: each starts from one weighting, two relations and one
// subject, with no precision entry yet. An order made without a target number acts on the record
// the table's cursor stands on, so many tests create an entry first and rely on the cursor resting
// there.
class GenresOrdres : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    TypePonderationEssai p;
    ponderation = Ajouter(GenrePonderationEssai, &p);  // number 1: the neutral weighting
    relation = AjouterNombre(GenreRelationEssai, 6);
    autreRelation = AjouterNombre(GenreRelationEssai, 7);
    matiere = AjouterMatiere("Histoire");
    saisies = Table(GenreSaisiePrecision);
  }
  // The pair of relation and index is the entry's key, so tests vary only these two to get
  // distinct entries. Subject and weighting name real records, which leaves a refusal to come from
  // what the test itself changes.
  TypeSaisiePrecision Modele(std::uint32_t rel, std::uint32_t indice) const {
    TypeSaisiePrecision s;
    s.NumeroRelationCoursRessource = rel;
    s.IndiceGroupePrecision = indice;
    s.Matiere = matiere;
    s.Ponderation = ponderation;
    EcrireTexteCourt(&s.NomGroupePrecise, 255, "G1");
    return s;
  }
  // The number must be that of an existing entry, since the read's own result is not looked at
  // here.
  TypeSaisiePrecision Lue(std::uint32_t numero) const {
    TypeSaisiePrecision s;
    TypeQo::LireArticle(saisies->Curseur(), numero, &s);
    return s;
  }
  // Mode 0 executes and mode 1 only checks. The returned holder owns the order, while the array
  // stays with the caller and has to outlive the order using it.
  TPossede<TOrdreDBReseauModal> Ordre(std::string_view classe, std::uint8_t mode = 0, TArrayOfNumero* tableau = nullptr) {
    return TPossede<TOrdreDBReseauModal>(CreerOrdreGenre(GenreSaisiePrecision, classe, saisies, mode, tableau));
  }
  // Writing is also the moment when record numbers become idents, so an order's conversion error
  // can only be read after this call.
  std::vector<std::uint8_t> Requete(TOrdreReseau* o) { return OctetsRequete(contexte, o); }
  // The order of the class named in the stream's head, re-created by that name and read.
  TPossede<TOrdreDBReseauModal> Relire(std::string_view classe, const std::vector<std::uint8_t>& octets) {
    // Set by the re-reading when the whole stream was consumed. A field written but not read back
    // would otherwise go unnoticed.
    bool toutLu = false;
    TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, classe, octets, &toutLu);
    EXPECT_TRUE(toutLu);
    return lu;
  }
  std::uint32_t ponderation = 0, relation = 0, autreRelation = 0, matiere = 0;
  TNetGenre* saisies = nullptr;
};

// The codes are compared as module, code and record number. A duplicate pair gives 37 with the
// number of the entry already holding it; a bad relation gives 11 with no number.
TEST_F(GenresOrdres, CreationFromParametersChecksReferencesAndKeys) {
  auto creer = [&](std::uint32_t rel, std::uint32_t indice, std::uint8_t mode = 0) {
    TPossede<TOrdreDBReseauModal> o = Ordre("TOrdreCreerSaisiePrecision", mode);
    o->SetCardinal(0, rel);
    o->SetCardinal(1, indice);
    TResultat* r = o->Executer();
    // The created number is read after the execution that sets it, and means something only when
    // the codes are empty.
    return std::pair{Codes(r), static_cast<TOrdreDBReseauCreation*>(o.get())->GetNumeroCree()};
  };
  const auto [codes, cree] = creer(relation, 2);
  ASSERT_EQ(codes, TTroisCodes{}) << codes;
  // Only the relation and the index were given. The weighting left at 0 was replaced by the
  // neutral one, while subject and alternation stay 0.
  const TypeSaisiePrecision s = Lue(cree);
  EXPECT_EQ(s.NumeroRelationCoursRessource, relation);
  EXPECT_EQ(s.IndiceGroupePrecision, 2u);
  EXPECT_EQ(s.Matiere, 0u);         // the empty subject
  EXPECT_EQ(s.Alternance, 0u);      // the empty alternation
  EXPECT_EQ(s.Ponderation, ponderation);  // the neutral weighting
  EXPECT_EQ(creer(relation, 2).first, (TTroisCodes{135, 37, cree}));
  EXPECT_EQ(creer(0, 3).first, (TTroisCodes{135, 11, NumeroAucun}));   // a relation is required
  EXPECT_EQ(creer(99, 3).first, (TTroisCodes{135, 11, NumeroAucun}));  // and must exist
  // The pair (relation, 3) is free, so the check succeeds; the count of 1 below is the very first
  // creation alone.
  EXPECT_EQ(creer(relation, 3, 1).first, TTroisCodes{});
  EXPECT_EQ(saisies->NombreArticles(), 1u);  // check only: nothing written
}

TEST_F(GenresOrdres, RecordingOnAModelChangesInPlaceOrCreates) {
  TResultatParCode* r = nullptr;
  TypeSaisiePrecision m = Modele(relation, 0);
  m.Ponderation = 0;  // becomes the neutral weighting
  // No entry has the pair (relation, 0) yet, so this call creates one and leaves the cursor on it.
  ASSERT_TRUE(EnregistrerSaisiePrecisionSurModele(saisies, m, &r)) << Codes(r);
  const std::uint32_t numero = TypeQo::ArticleCourant(saisies->Curseur());
  EXPECT_EQ(Lue(numero).Ponderation, ponderation);
  m.FormePrecision = 3;
  EcrireTexteCourt(&m.NomGroupePrecise, 255, "Autre");
  // Same pair, other form and name: the existing entry is found by its key and rewritten, hence
  // the unchanged count and number.
  ASSERT_TRUE(EnregistrerSaisiePrecisionSurModele(saisies, m, &r)) << Codes(r);
  EXPECT_EQ(saisies->NombreArticles(), 1u);
  EXPECT_EQ(TypeQo::ArticleCourant(saisies->Curseur()), numero);
  const TypeSaisiePrecision changee = Lue(numero);
  EXPECT_EQ(changee.FormePrecision, 3);
  EXPECT_EQ(LireTexteCourt(&changee.NomGroupePrecise), "Autre");
  // The model creation refuses an existing pair with that entry's number.
  EXPECT_FALSE(CreerSaisiePrecisionSurModele(saisies, m, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{135, 37, numero}));
}

TEST_F(GenresOrdres, SubjectZeroIsAcceptedADeletedOneIsNot) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSaisiePrecisionSurModele(saisies, Modele(relation, 0), &r));
  // No target is passed: the change lands on the entry just created, where the cursor still is.
  ASSERT_TRUE(ModifierMatiereSaisiePrecision(saisies, 0, &r)) << Codes(r);
  const std::uint32_t numero = TypeQo::ArticleCourant(saisies->Curseur());
  EXPECT_EQ(Lue(numero).Matiere, 0u);
  // Adding then deleting a subject yields a number that was once valid but has no record any more,
  // which is refused with 11, unlike 0.
  const std::uint32_t supprimee = AjouterMatiere("Latin");
  ASSERT_EQ(Table(GenreMatiereEssai)->Detruire(supprimee), nullptr);
  EXPECT_FALSE(ModifierMatiereSaisiePrecision(saisies, supprimee, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{135, 11, NumeroAucun}));
  // The refusal left the cursor on the same entry, so a valid subject is now written to it.
  EXPECT_TRUE(ModifierMatiereSaisiePrecision(saisies, matiere, &r));
  EXPECT_EQ(Lue(numero).Matiere, matiere);
  EXPECT_TRUE(ModifierFormePrecisionSaisiePrecision(saisies, 2, &r));
  EXPECT_EQ(Lue(numero).FormePrecision, 2);
}

TEST_F(GenresOrdres, DeletionsOfOneOfANumberAndOfAll) {
  TResultatParCode* r = nullptr;
  // The index runs from 0 to 2 to keep the three pairs distinct; the entries get the numbers 1 to
  // 3, which is why 2 exists below and 40 does not.
  for (std::uint32_t i = 0; i < 3; ++i) ASSERT_TRUE(CreerSaisiePrecisionSurModele(saisies, Modele(relation, i), &r));
  EXPECT_FALSE(SupprimerSaisiePrecisionNumero(saisies, 40, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{135, 3, 40}));
  ASSERT_TRUE(SupprimerSaisiePrecisionNumero(saisies, 2, false, &r));
  EXPECT_EQ(saisies->NombreArticles(), 2u);

  // In check-only mode the deletion of all reports success and still leaves the two remaining
  // entries.
  TPossede<TOrdreDBReseauModal> controle = Ordre("TOrdreSupprimerToutesLesSaisiePrecisions", 1);
  EXPECT_EQ(controle->Executer(), nullptr);
  EXPECT_EQ(saisies->NombreArticles(), 2u);
  TPossede<TOrdreDBReseauModal> toutes = Ordre("TOrdreSupprimerToutesLesSaisiePrecisions");
  EXPECT_EQ(toutes->Executer(), nullptr);
  EXPECT_EQ(saisies->NombreArticles(), 0u);
}

TEST_F(GenresOrdres, TheThreeFieldOrdersWriteTheirField) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSaisiePrecisionSurModele(saisies, Modele(relation, 0), &r));
  const std::uint32_t numero = TypeQo::ArticleCourant(saisies->Curseur());
  TPossede<TOrdreDBReseauModal> predefinie = Ordre("TOrdreModifierPartitionPredefinieSaisiePrecision");
  predefinie->SetCardinal(0, 2);
  EXPECT_EQ(predefinie->Executer(), nullptr);
  TPossede<TOrdreDBReseauModal> domaine = Ordre("TOrdreModifierDomainePreciseSaisiePrecision");
  // Each bit is one member of the set: bits 5 and 52 must come back as members 5 and 52, and 6 as
  // absent. The 64-bit operand is required, since a plain int cannot be shifted by 52.
  domaine->SetInt64(0, (std::int64_t{1} << 5) | (std::int64_t{1} << 52));
  EXPECT_EQ(domaine->Executer(), nullptr);
  TPossede<TOrdreDBReseauModal> nom = Ordre("TOrdreModifierNomGroupePreciseSaisiePrecision");
  nom->SetChaine(0, std::string(300, 'x'));
  EXPECT_EQ(nom->Executer(), nullptr);
  const TypeSaisiePrecision s = Lue(numero);
  EXPECT_EQ(s.PartitionPredefinie, 2u);
  EXPECT_TRUE(s.DomainePrecise.Contient(5));
  EXPECT_TRUE(s.DomainePrecise.Contient(52));
  EXPECT_FALSE(s.DomainePrecise.Contient(6));
  EXPECT_EQ(LireTexteCourt(&s.NomGroupePrecise), std::string(255, 'x'));  // cut to its width
  // A missing entry: 3; a refused write: 4 (the key of another entry).
  TPossede<TOrdreDBReseauModal> absent = Ordre("TOrdreModifierNomGroupePreciseSaisiePrecision");
  // An explicit target takes precedence over the cursor, which still stands on an existing entry;
  // the answer names the missing number 77.
  static_cast<TOrdreDBReseauUnitaire*>(absent.get())->SetNumeroCible(77);
  EXPECT_EQ(Codes(absent->Executer()), (TTroisCodes{135, 3, 77}));
}

TEST_F(GenresOrdres, OrdersTravelUnderTheirNamesWithIdents) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSaisiePrecisionSurModele(saisies, Modele(relation, 0), &r));
  const std::uint32_t numero = TypeQo::ArticleCourant(saisies->Curseur());

  // A unit order on record 0 travels as ident 0 and reads back as 0.
  TPossede<TOrdreDBReseauModal> zero = Ordre("TOrdreSupprimerSaisiePrecision");
  static_cast<TOrdreDBReseauUnitaire*>(zero.get())->SetNumeroCible(0);
  TPossede<TOrdreDBReseauModal> zeroLu = Relire("TOrdreSupprimerSaisiePrecision", Requete(zero.get()));
  EXPECT_EQ(static_cast<TOrdreDBReseauUnitaire*>(zeroLu.get())->GetNumeroCible(), 0u);
  EXPECT_FALSE(zeroLu->GetErreurConversion());
  EXPECT_EQ(zeroLu->NomClasse(), "TOrdreSupprimerSaisiePrecision");

  // The subject travels as its ident; a subject without record sets the conversion error.
  TPossede<TOrdreDBReseauModal> m = Ordre("TOrdreModifierMatiereSaisiePrecision");
  m->SetCardinal(0, matiere);
  TPossede<TOrdreDBReseauModal> mLu = Relire("TOrdreModifierMatiereSaisiePrecision", Requete(m.get()));
  EXPECT_EQ(mLu->GetCardinal(0), matiere);
  EXPECT_FALSE(mLu->GetErreurConversion());
  TPossede<TOrdreDBReseauModal> inconnue = Ordre("TOrdreModifierMatiereSaisiePrecision");
  // No subject has number 55. The error is raised on the sending order itself, while it is being
  // written.
  inconnue->SetCardinal(0, 55);
  (void)Requete(inconnue.get());
  EXPECT_TRUE(inconnue->GetErreurConversion());

  // The model travels whole.
  auto* creer = static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreSaisiePrecision, "TOrdreCreerSaisiePrecisionSurModele", saisies, 0));
  // From here the holder owns the order; the raw pointer is kept only to reach the model and stays
  // valid as long as the holder lives.
  TPossede<TOrdreDBReseauModal> possede(creer);
  // The other relation gives a pair that differs from the existing entry's, so executing the
  // re-read order can create a second entry.
  const TypeSaisiePrecision modele = Modele(autreRelation, 4);
  // The order keeps its model as raw bytes, so the record must occupy at least 300 bytes in
  // memory.
  creer->Modele.assign(reinterpret_cast<const std::uint8_t*>(&modele), reinterpret_cast<const std::uint8_t*>(&modele) + 300);
  const auto octets = Requete(creer);
  TPossede<TOrdreDBReseauModal> lu = Relire("TOrdreCreerSaisiePrecisionSurModele", octets);
  EXPECT_EQ(static_cast<TOrdreGenreCreation*>(lu.get())->Modele, creer->Modele);
  EXPECT_EQ(lu->Executer(&TComportementLocal::ClasseStatique()), nullptr);
  EXPECT_EQ(saisies->NombreArticles(), 2u);

  // An array holding a number without record writes a shorter list; the read order: 11.
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  // One number with a record and one without: only the first is written, so the re-read list has 1
  // element.
  numeros->Ajouter(numero);
  numeros->Ajouter(250);
  TPossede<TOrdreDBReseauModal> tableau = Ordre("TOrdreSupprimerTableauDeSaisiePrecisions", 0, numeros.get());
  const auto octetsTableau = Requete(tableau.get());
  EXPECT_TRUE(tableau->GetErreurConversion());
  TPossede<TOrdreDBReseauModal> tableauLu = Relire("TOrdreSupprimerTableauDeSaisiePrecisions", octetsTableau);
  EXPECT_EQ(static_cast<TOrdreDBReseauTableau*>(tableauLu.get())->GetTableau()->NombreElements(), 1);
  tableauLu->SetErreurConversion(true);  // what the sender knew travels with the order's reading
  // The flag alone makes the execution refuse before deleting anything, although the one number
  // left in the list is valid; both entries remain.
  EXPECT_EQ(Codes(tableauLu->Executer(&TComportementLocal::ClasseStatique())), (TTroisCodes{135, 11, NumeroAucun}));
  EXPECT_EQ(saisies->NombreArticles(), 2u);
}

TEST_F(GenresOrdres, AnUnknownTableNameRaisesModule2Code132) {
  TPossede<TOrdreDBReseauModal> o = Ordre("TOrdreSupprimerSaisiePrecision");
  auto octets = Requete(o.get());
  const std::string nom = "WinSaisiePrecision";
  const auto it = std::search(octets.begin(), octets.end(), nom.begin(), nom.end());
  // The position is dereferenced next, so the table's name must have been found. Changing one
  // letter in place keeps the length, and the rest of the stream still reads normally.
  ASSERT_NE(it, octets.end());
  *(it + 3) = 'Z';
  const TClasse* c = TGestionnaireNomsDeClasse::Trouver("TOrdreSupprimerSaisiePrecision");
  TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(c->CreerVierge()));
  auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  try {
    TFSModeRequete::Lire(lu.get(), f.get());
    FAIL() << "no exception";
  } catch (const EObjetException& e) {
    // The cast gives null if the exception carries another kind of object, hence the assertion
    // before its result is read. The message is the name of the order's class.
    auto* porte = dynamic_cast<TExceptionResultatParCode*>(e.GetObjet());
    ASSERT_NE(porte, nullptr);
    EXPECT_EQ(Codes(porte->GetResultat()), (TTroisCodes{2, 132, 0}));
    EXPECT_EQ(porte->GetMessage(), "TOrdreSupprimerSaisiePrecision");
  }
}

// One ordinary record plus one default make 2; running the default creation again finds its record
// and adds nothing.
TEST_F(GenresOrdres, DefaultRecordsAreMadeOnceAndProtected) {
  AjouterLibelle("Histoire");
  TNetGenre* matieres = Table(GenreLibelleEssai);
  TPossede<TOrdreDBReseauModal> parDefaut(CreerOrdreGenre(GenreLibelleEssai, "TOrdreCreerMatieresEssaiParDefaut", matieres, 0));
  EXPECT_EQ(parDefaut->Executer(), nullptr);
  EXPECT_EQ(matieres->NombreArticles(), 2u);
  TPossede<TOrdreDBReseauModal> encore(CreerOrdreGenre(GenreLibelleEssai, "TOrdreCreerMatieresEssaiParDefaut", matieres, 0));
  EXPECT_EQ(encore->Executer(), nullptr);
  EXPECT_EQ(matieres->NombreArticles(), 2u);
  const std::uint32_t defaut = TypeQo::ArticleALaPosition(matieres->Curseur(), 2, 0);
  // The orders that follow get no target, so the cursor must be on the default record when they
  // run.
  TypeQo::AllerA(matieres->Curseur(), defaut);
  TPossede<TOrdreDBReseauModal> supprimer(CreerOrdreGenre(GenreLibelleEssai, "TOrdreSupprimerMatiereEssai", matieres, 0));
  EXPECT_EQ(Codes(supprimer->Executer()), (TTroisCodes{904, 38, defaut}));
  TPossede<TOrdreDBReseauModal> renommer(CreerOrdreGenre(GenreLibelleEssai, "TOrdreModifierLibelleMatiereEssai", matieres, 0));
  renommer->SetChaine(0, "Autre");
  EXPECT_EQ(Codes(renommer->Executer()), (TTroisCodes{904, 8, defaut}));
  TPossede<TOrdreDBReseauModal> toutes(CreerOrdreGenre(GenreLibelleEssai, "TOrdreSupprimerToutesLesMatieresEssai", matieres, 0));
  // Deleting all skips the protected record and succeeds, whereas deleting it alone is refused
  // with 38.
  EXPECT_EQ(toutes->Executer(), nullptr);
  EXPECT_EQ(matieres->NombreArticles(), 1u);  // the default record stays
}

// Every order of every declared kind, in a base holding a record of each kind.
class GenresChaqueOrdre : public GenresOrdres {
 protected:
  // An entry is created first, so that the orders are built with the cursor on a real record. The
  // size check keeps the callers' loops from passing on a short or empty list. Nothing is executed
  // here.
  std::vector<TPossede<TOrdreDBReseauModal>> ChaqueOrdre(std::uint8_t mode, TArrayOfNumero* tableau) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSaisiePrecisionSurModele(saisies, Modele(relation, 0), &r));
    auto ordres = OrdresDesGenres(base, GenresEnregistres(), mode, tableau);
    EXPECT_GE(ordres.size(), GenreSaisiePrecision.Ordres.size());
    return ordres;
  }
  std::vector<std::uint8_t> Fichier() const { return OctetsFichier(Chemin()); }
};

TEST_F(GenresChaqueOrdre, InCheckOnlyModeNothingChanges) {
  // Declared before the orders, hence destroyed after them, because they keep using it.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto ordres = ChaqueOrdre(1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

TEST_F(GenresChaqueOrdre, OnABaseOpenedForConsultationEveryOrderAnswers2_4) {
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto ordres = ChaqueOrdre(0, tableau.get());
  // Pending changes are written out while writing is still allowed, and the file's bytes are taken
  // only afterwards; otherwise the final comparison would not start from the base's real state.
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  const auto fichier = Fichier();
  const std::uint32_t avant = saisies->NombreArticles();
  for (auto& ordre : ordres) {
    SCOPED_TRACE(std::string(ordre->NomClasse()));
    // The answer is the same for orders with missing parameters or an empty array, so the opening
    // mode is tested before an order's own checks.
    EXPECT_EQ(Codes(ordre->Executer()), (TTroisCodes{2, 4, NumeroAucun}));
  }
  EXPECT_EQ(saisies->NombreArticles(), avant);
  EXPECT_EQ(Fichier(), fichier);
}

}  // namespace brevanor::test
