// Database orders: the array form in its three modes, the wire conversions between record
// numbers and idents, the batch of modifications, the broadcast, where an order runs, and
// the order path (read-only guard, check-only and failed orders leave nothing, the
// modified mark).
#include <gtest/gtest.h>

#include <memory>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/orders/FormatterOrdres.h"
#include "netbase/FichierReseau.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

class OrdresDB : public BaseOrdres {
 protected:
  // Records of values 1, 99 (protected), 3; their numbers in a new array (owned by the test).
  TPossede<TArrayOfNumero> TroisAvecProtegeAuMilieu() {
    TPossede<TArrayOfNumero> t(Creer<TArrayOfNumero>());
    for (std::uint32_t v : {1u, ValeurProtegee, 3u}) t->Ajouter(Ajouter(v));
    return t;
  }
  std::vector<std::uint32_t> Contenu(const TArrayOfNumero& t) {
    std::vector<std::uint32_t> v;
    for (std::int32_t i = 0; i < t.NombreElements(); ++i) v.push_back(t.ElementDeRang(i));
    return v;
  }
  std::vector<std::uint8_t> Requete(TOrdreReseau* o) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o, f.get());
    return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  }
  template <class T>
  TPossede<T> Relire(const std::vector<std::uint8_t>& octets) {
    TPossede<T> lu(new T());
    auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), f.get());
    lu->ApresConstruction();
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    return lu;
  }
};

TEST_F(OrdresDB, TableauEnTroisModesAvecLeDeuxiemeEnEchec) {
  struct Cas {
    std::uint8_t mode;
    std::vector<std::uint32_t> restants;  // values left in the table
  };
  for (const Cas& cas : {Cas{2, {ValeurProtegee}}, Cas{0, {ValeurProtegee}}, Cas{1, {1, ValeurProtegee, 3}}}) {
    SCOPED_TRACE(static_cast<int>(cas.mode));
    TPossede<TArrayOfNumero> numeros = TroisAvecProtegeAuMilieu();
    const std::uint32_t protege = numeros->ElementDeRang(1);
    TPossede<TOrdreEssaiSupprimerTableau> ordre(Creer<TOrdreEssaiSupprimerTableau>(numeros.get(), table, cas.mode));
    TResultat* r = ordre->Executer(&TComportementLocal::ClasseStatique());
    // One error, on the protected record, reported once (in mode 2 by the check pass);
    // the array holds only it.
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleOrdresEssai, 9, protege}));
    EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{ModuleOrdresEssai, 38, protege}}));
    EXPECT_EQ(Contenu(*numeros), std::vector<std::uint32_t>{protege});
    EXPECT_EQ(Valeurs(), cas.restants);
    ordre.reset();
    // Empty the table for the next case.
    while (table->NombreArticles() > 0) {
      TArticleDeuxNombres a;
      const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), 1, 1, &a);
      ASSERT_EQ(table->Detruire(n), nullptr);
    }
  }
}

TEST_F(OrdresDB, TableauEnModeControleListeChaqueEchec) {
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  const std::uint32_t a = Ajouter(ValeurProtegee);
  numeros->Ajouter(Ajouter(5));
  numeros->Ajouter(a);
  numeros->Ajouter(4242);  // no such record
  TPossede<TOrdreEssaiSupprimerTableau> ordre(Creer<TOrdreEssaiSupprimerTableau>(numeros.get(), table, 1));
  TResultat* r = ordre->Executer(&TComportementLocal::ClasseStatique());
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleOrdresEssai, 9, a}));
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{ModuleOrdresEssai, 38, a}, {ModuleOrdresEssai, 3, 4242}}));
  EXPECT_EQ(Valeurs(), (std::vector<std::uint32_t>{ValeurProtegee, 5}));
}

TEST_F(OrdresDB, UnOrdreUnitaireSansCibleVoyageAvecLIdentZero) {
  TPossede<TOrdreEssaiSupprimer> ordre(Creer<TOrdreEssaiSupprimer>(table, 0));
  ordre->SetNumeroCible(0);
  const auto octets = Requete(ordre.get());
  ASSERT_GE(octets.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 4, octets.end()), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  auto lu = Relire<TOrdreEssaiSupprimer>(octets);
  EXPECT_EQ(lu->GetNumeroCible(), 0u);
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->Table(), table);

  // A record travels as its ident and comes back as its number.
  Ajouter(1);
  const std::uint32_t n = Ajouter(2);
  std::uint32_t ident = 0;
  ASSERT_TRUE(table->IdentDeNumero(n, ident));
  ordre->SetNumeroCible(n);
  const auto avecCible = Requete(ordre.get());
  EXPECT_EQ(avecCible.back(), 0);
  EXPECT_EQ(avecCible[avecCible.size() - 4], ident);
  EXPECT_EQ(Relire<TOrdreEssaiSupprimer>(avecCible)->GetNumeroCible(), n);
}

TEST_F(OrdresDB, UnNumeroSansArticleRaccourcitLaListeEtLOrdreLuRepond11) {
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  numeros->Ajouter(Ajouter(1));
  numeros->Ajouter(4242);
  numeros->Ajouter(Ajouter(2));
  TPossede<TOrdreEssaiSupprimerTableau> ordre(Creer<TOrdreEssaiSupprimerTableau>(numeros.get(), table, 0));
  const auto octets = Requete(ordre.get());
  EXPECT_TRUE(ordre->GetErreurConversion());
  EXPECT_EQ(Contenu(*numeros).size(), 3u);  // the order's own array is left as it was

  auto lu = Relire<TOrdreEssaiSupprimerTableau>(octets);
  ASSERT_NE(lu->GetTableau(), nullptr);
  EXPECT_TRUE(lu->GetTableauPossede());
  EXPECT_EQ(lu->GetTableau()->NombreElements(), 2);
  // The reader does not know the sender's failure: it sets it on the read order itself.
  lu->SetErreurConversion(true);
  TResultat* r = lu->Executer(&TComportementLocal::ClasseStatique());
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleOrdresEssai, 11, NumeroAucun}));
  EXPECT_EQ(Valeurs().size(), 2u);
}

TEST_F(OrdresDB, LaReponseRendLesNumerosDesArticles) {
  Ajouter(1);
  const std::uint32_t deux = Ajouter(2);
  TPossede<TOrdreEssaiCreer> creer(Creer<TOrdreEssaiCreer>(table, 0));
  creer->SetNumeroCree(deux);
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  numeros->Ajouter(deux);
  numeros->Ajouter(1);
  TPossede<TOrdreEssaiSupprimerTableau> tableau(Creer<TOrdreEssaiSupprimerTableau>(numeros.get(), table, 0));
  for (TOrdreReseau* ordre : std::initializer_list<TOrdreReseau*>{creer.get(), tableau.get()}) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeReponse::ClasseStatique().Ecrire(ordre, f.get());
    auto l = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()),
                                            &contexte, true);
    if (ordre == creer.get()) {
      TPossede<TOrdreEssaiCreer> lu(new TOrdreEssaiCreer());
      TFSModeReponse::Lire(lu.get(), l.get());
      EXPECT_EQ(lu->GetNumeroCree(), deux);
      EXPECT_EQ(lu->Table(), table);
    } else {
      TPossede<TOrdreEssaiSupprimerTableau> lu(new TOrdreEssaiSupprimerTableau());
      TFSModeReponse::Lire(lu.get(), l.get());
      ASSERT_NE(lu->GetTableau(), nullptr);
      EXPECT_EQ(Contenu(*lu->GetTableau()), (std::vector<std::uint32_t>{deux, 1}));
      EXPECT_FALSE(lu->GetErreurConversion());
    }
  }
}

TEST_F(OrdresDB, UnNomDeTableInconnuLeveModule2Code132) {
  TPossede<TOrdreEssaiSupprimer> ordre(Creer<TOrdreEssaiSupprimer>(table, 0));
  auto octets = Requete(ordre.get());
  // Rename the table in the stream: "DEUX" -> "DEUZ".
  for (std::size_t i = 0; i + 4 <= octets.size(); ++i)
    if (std::equal(octets.begin() + i, octets.begin() + i + 4, "DEUX")) octets[i + 3] = 'Z';
  TPossede<TOrdreEssaiSupprimer> lu(new TOrdreEssaiSupprimer());
  auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  try {
    TFSModeRequete::Lire(lu.get(), f.get());
    FAIL() << "no exception";
  } catch (const EObjetException& e) {
    auto* porte = dynamic_cast<TExceptionResultatParCode*>(e.GetObjet());
    ASSERT_NE(porte, nullptr);
    EXPECT_EQ(Codes(porte->GetResultat()), (TTroisCodes{2, 132, 0}));
    EXPECT_EQ(porte->GetMessage(), "TOrdreEssaiSupprimer");
  }
  // A formatter that knows no context finds no table either.
  auto sans = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(Requete(ordre.get())), true);
  TPossede<TOrdreEssaiSupprimer> lu2(new TOrdreEssaiSupprimer());
  EXPECT_THROW(TFSModeRequete::Lire(lu2.get(), sans.get()), EObjetException);
}

TEST_F(OrdresDB, LOrdreImbriqueLaisseLeLotALOrdreEnglobant) {
  TPossede<TOrdreEssaiImbrique> ordre(Creer<TOrdreEssaiImbrique>(table, 0));
  EXPECT_EQ(ordre->Executer(), nullptr);
  EXPECT_TRUE(ordre->LotPendantImbrique);
  EXPECT_FALSE(ordre->ImbriqueAOuvertLeLot);
  EXPECT_FALSE(base->GetModificationsEnCours());
  EXPECT_EQ(Valeurs(), std::vector<std::uint32_t>{4000});
  EXPECT_NE(ordre->GetNumeroCree(), 0u);
}

TEST_F(OrdresDB, UnOrdreNonDiffusableNEstPasDiffuse) {
  for (bool diffusable : {false, true}) {
    TPossede<TOrdreEssaiDiffusable> ordre(Creer<TOrdreEssaiDiffusable>(nullptr));
    EXPECT_TRUE(ordre->GetDiffusable());
    ordre->SetDiffusable(diffusable);
    TInterlocuteur* avant = ordre->GetInterlocuteur();
    ASSERT_NE(avant, nullptr);
    EXPECT_EQ(ordre->Executer(&TComportementLocal::ClasseStatique()), nullptr);
    EXPECT_EQ(ordre->Traitements, 1);
    // A broadcast takes the notifications interlocutor (none here) and is made once.
    EXPECT_EQ(ordre->GetInterlocuteur() == avant, !diffusable);
    EXPECT_FALSE(ordre->GetDiffusable());
    EXPECT_EQ(ordre->GetSynchrone(), !diffusable);
  }
}

TEST_F(OrdresDB, UnOrdreDUneAutreBaseSExecuteSurPlace) {
  // The default interlocutor now knows no behaviour: an order sent through it fails.
  TTypeInterlocuteur* type = TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeInterlocuteurOrdres::ClasseStatique());
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(Creer<TInterlocuteurReseau>(type, nullptr));
  auto* autre = Creer<TNetBaseZoK>(&contexte, 3, (reglages.Dossier() / "autre.ZOK").string());
  auto* tableAutre = autre->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
  TPossede<TOrdreEssaiCreer> ici(Creer<TOrdreEssaiCreer>(tableAutre, 0));
  ici->SetCardinal(0, 7);
  EXPECT_EQ(ici->Executer(), nullptr);
  EXPECT_EQ(tableAutre->NombreArticles(), 1u);
  TPossede<TOrdreEssaiCreer> principal(Creer<TOrdreEssaiCreer>(table, 0));
  principal->SetCardinal(0, 7);
  TResultat* r = principal->Executer();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(table->NombreArticles(), 0u);
  Liberer(autre);
}

TEST_F(OrdresDB, ExecuterEnLocalLeveLErreurApresAvoirLibereLOrdre) {
  const std::uint32_t n = Ajouter(ValeurProtegee);
  auto* ordre = Creer<TOrdreEssaiSupprimer>(table, 0);
  try {
    ordre->ExecuterEnLocalSur(n);
    FAIL() << "no exception";
  } catch (const EObjetException& e) {
    auto* porte = dynamic_cast<TExceptionResultatParCode*>(e.GetObjet());
    ASSERT_NE(porte, nullptr);
    EXPECT_EQ(Codes(porte->GetResultat()), (TTroisCodes{ModuleOrdresEssai, 38, n}));
  }
  // The creation answers its record, made current on request; errors gather.
  auto* creer = Creer<TOrdreEssaiCreer>(table, 0);
  creer->SetCardinal(0, 8);
  const std::uint32_t cree = creer->ExecuterEnLocal(1);
  EXPECT_EQ(TypeQo::ArticleCourant(table->Curseur()), cree);
  EXPECT_EQ(Valeur(cree), 8u);
  TResultatParCode* cumul = nullptr;
  auto* double_ = Creer<TOrdreEssaiCreer>(table, 0);
  double_->SetCardinal(0, 8);
  EXPECT_EQ(double_->ExecuterEnLocalEtCumuler(0, cumul, 1, 2, 3), 0u);
  EXPECT_EQ(Codes(cumul), (TTroisCodes{1, 2, 3}));
  EXPECT_EQ(SousCodes(cumul), (std::vector<TTroisCodes>{{ModuleOrdresEssai, 37, cree}}));
}

TEST_F(OrdresDB, UnOrdreQuiEcritDeuxArticlesPuisEchoueNenLaisseAucun) {
  EcrireEtJournaliser();
  const auto fichier = Fichier();
  TPossede<TOrdreEssaiDeuxPuisEchec> ordre(Creer<TOrdreEssaiDeuxPuisEchec>(table, 0));
  EXPECT_EQ(Codes(ordre->Executer()), (TTroisCodes{ModuleOrdresEssai, 12, 0}));
  EXPECT_TRUE(Valeurs().empty());
  EXPECT_EQ(Fichier(), fichier);
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);

  // Likewise when an exception passes: it reaches the caller, nothing stays, the batch closes.
  TPossede<TOrdreEssaiExceptionApresEcriture> panne(Creer<TOrdreEssaiExceptionApresEcriture>(table, 0));
  EXPECT_THROW(panne->Executer(), std::runtime_error);
  EXPECT_TRUE(Valeurs().empty());
  EXPECT_FALSE(base->GetModificationsEnCours());
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
}

TEST_F(OrdresDB, UnOrdreReussiMarqueLaBaseModifieeEtSeJournalise) {
  EcrireEtJournaliser();
  const auto fichier = Fichier();
  TPossede<TOrdreEssaiCreer> ordre(Creer<TOrdreEssaiCreer>(table, 0));
  ordre->SetCardinal(0, 5);
  EXPECT_EQ(ordre->Executer(), nullptr);
  EXPECT_EQ(Valeurs(), std::vector<std::uint32_t>{5});
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_GT(Fichier().size(), fichier.size());  // its command went to the journal

  // Inside a transaction without journal it writes but leaves the mark alone.
  base->Session()->Fermer();
  TTransactionGardee essai(base->DebuterTransactionSansJournal());
  TPossede<TOrdreEssaiCreer> local(Creer<TOrdreEssaiCreer>(table, 0));
  local->SetCardinal(0, 6);
  EXPECT_EQ(local->Executer(), nullptr);
  EXPECT_EQ(Valeurs().size(), 2u);
  essai.Annuler();
  EXPECT_EQ(Valeurs(), std::vector<std::uint32_t>{5});
}

// Orders run inside a journaled transaction that is rolled back leave no record, no journal
// entry and no modified mark; committed, they are journaled and mark the base.
TEST_F(OrdresDB, LesOrdresDUneTransactionAnnuleeNeLaissentNiJournalNiMarque) {
  EcrireEtJournaliser();
  const auto fichier = Fichier();
  for (const bool valider : {false, true}) {
    SCOPED_TRACE(valider);
    TTransactionGardee essai(base->DebuterTransaction(false));
    for (std::uint32_t v : {7u, 8u}) {
      TPossede<TOrdreEssaiCreer> ordre(Creer<TOrdreEssaiCreer>(table, 0));
      ordre->SetCardinal(0, v);
      EXPECT_EQ(ordre->Executer(), nullptr);
    }
    EXPECT_TRUE(base->GetModifiee());  // while it is open the orders count as changes
    if (!valider) {
      essai.Annuler();
      EXPECT_TRUE(Valeurs().empty());
      EXPECT_FALSE(base->GetModifiee());
      EXPECT_EQ(Fichier(), fichier);
      // The idents given back are given again: the next order takes the first one.
      TTransactionGardee autre(base->DebuterTransaction(false));
      TPossede<TOrdreEssaiCreer> ordre(Creer<TOrdreEssaiCreer>(table, 0));
      ordre->SetCardinal(0, 9);
      EXPECT_EQ(ordre->Executer(), nullptr);
      EXPECT_EQ(table->GetIdentMax(), 1u);
      autre.Annuler();
    } else {
      EXPECT_EQ(essai.Valider(), nullptr);
      EXPECT_EQ(Valeurs(), (std::vector<std::uint32_t>{7, 8}));
      EXPECT_TRUE(base->GetModifiee());
      EXPECT_GT(Fichier().size(), fichier.size());
    }
  }
  // A base already modified at the opening stays modified after the rollback.
  TTransactionGardee encore(base->DebuterTransaction(false));
  encore.Annuler();
  EXPECT_TRUE(base->GetModifiee());
}

// A base of a derived kind, for the orders of two kinds of base by turns.
class TBaseDerivee : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
};
TNetSessionDeTravail* ordresDBSession(TNetBase*) { return Creer<TSessionOrdres>(); }

// Orders run on a shared base and on one of a derived kind by turns are each run in a
// transaction of their own: a failed one leaves nothing on its base, a successful one keeps
// its record there and marks its base alone.
TEST_F(OrdresDB, LesOrdresDeBasesDeGenresDiversATourSontGardes) {
  TPossede<TBaseDerivee> derivee(Creer<TBaseDerivee>(&contexte, 1, (reglages.Dossier() / "derivee.ZOK").string(),
                                                     ".ZOK", nullptr, &ordresDBSession));
  TNetQoZoK* autre = derivee->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
  const auto valeurs = [](TNetQoZoK* t) {
    std::vector<std::uint32_t> r;
    TArticleDeuxNombres a;
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      (void)TypeQo::LireALaPosition(t->Curseur(), 1, p, &a);
      r.push_back(a.Valeur);
    }
    return r;
  };
  std::vector<std::uint32_t> attendues[2];
  for (int tour = 0; tour < 3; ++tour) {
    for (int k = 0; k < 2; ++k) {
      const int b = tour == 1 ? 1 - k : k;
      TNetQoZoK* t = b == 0 ? table : autre;
      TNetBaseZoK* sienne = b == 0 ? base : derivee.get();
      TNetBaseZoK* lautre = b == 0 ? derivee.get() : base;
      sienne->Session()->Fermer();
      lautre->Session()->Fermer();
      TPossede<TOrdreEssaiDeuxPuisEchec> echec(Creer<TOrdreEssaiDeuxPuisEchec>(t, 0));
      EXPECT_EQ(Codes(echec->Executer()), (TTroisCodes{ModuleOrdresEssai, 12, 0})) << tour << " " << b;
      EXPECT_EQ(valeurs(t), attendues[b]) << tour << " " << b;
      EXPECT_FALSE(sienne->GetModifiee()) << tour << " " << b;
      EXPECT_EQ(sienne->GetTransactionCourante(), nullptr);
      TPossede<TOrdreEssaiCreer> ordre(Creer<TOrdreEssaiCreer>(t, 0));
      const std::uint32_t v = static_cast<std::uint32_t>(10 * tour + b + 1);
      ordre->SetCardinal(0, v);
      EXPECT_EQ(ordre->Executer(), nullptr);
      attendues[b].push_back(v);
      EXPECT_EQ(valeurs(t), attendues[b]) << tour << " " << b;
      EXPECT_TRUE(sienne->GetModifiee()) << tour << " " << b;
      EXPECT_FALSE(lautre->GetModifiee()) << tour << " " << b;
    }
  }
}

// Every test order, in check-only mode and on a read-only base.
class OrdresDBChaqueOrdre : public OrdresDB {
 protected:
  std::vector<TPossede<TOrdreDBReseauModal>> ChaqueOrdre(std::uint8_t mode, TArrayOfNumero* tableau) {
    const std::uint32_t n = Ajouter(1);
    std::vector<TPossede<TOrdreDBReseauModal>> ordres;
    auto creer = CreerPossede<TOrdreEssaiCreer>(table, mode);
    creer->SetCardinal(0, 50);
    ordres.emplace_back(creer.release());
    auto modifier = CreerPossede<TOrdreEssaiModifier>(table, mode);
    modifier->SetNumeroCible(n);
    modifier->SetCardinal(0, 51);
    ordres.emplace_back(modifier.release());
    auto supprimer = CreerPossede<TOrdreEssaiSupprimer>(table, mode);
    supprimer->SetNumeroCible(n);
    ordres.emplace_back(supprimer.release());
    tableau->Ajouter(n);
    ordres.emplace_back(Creer<TOrdreEssaiSupprimerTableau>(tableau, table, mode));
    ordres.emplace_back(Creer<TOrdreEssaiDeuxPuisEchec>(table, mode));
    ordres.emplace_back(Creer<TOrdreEssaiEcritToujours>(table, mode));
    ordres.emplace_back(Creer<TOrdreEssaiImbrique>(table, mode));
    return ordres;
  }
};

TEST_F(OrdresDBChaqueOrdre, EnModeControleRienNeChange) {
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto ordres = ChaqueOrdre(1, tableau.get());
  EcrireEtJournaliser();
  base->Session()->Fermer();
  const auto fichier = Fichier();
  const auto avant = Valeurs();
  for (auto& ordre : ordres) {
    SCOPED_TRACE(std::string(ordre->NomClasse()));
    (void)ordre->Executer();
    EXPECT_EQ(Valeurs(), avant);
    EXPECT_EQ(Fichier(), fichier);  // nothing journaled
    EXPECT_FALSE(base->GetModifiee());
    EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  }
  // The base saved again is the same, byte for byte.
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  EXPECT_EQ(Fichier(), fichier);
}

TEST_F(OrdresDBChaqueOrdre, SurUneBaseEnConsultationChaqueOrdreRepond2_4) {
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto ordres = ChaqueOrdre(0, tableau.get());
  RouvrirEnConsultation();
  const auto fichier = Fichier();
  const auto avant = Valeurs();
  for (auto& ordre : ordres) {
    SCOPED_TRACE(std::string(ordre->NomClasse()));
    EXPECT_EQ(Codes(ordre->Executer()), (TTroisCodes{2, 4, NumeroAucun}));
    EXPECT_EQ(Valeurs(), avant);
    EXPECT_FALSE(base->GetModificationsEnCours());
  }
  EXPECT_EQ(Fichier(), fichier);
  // A check-only order still runs there.
  TPossede<TOrdreEssaiCreer> controle(Creer<TOrdreEssaiCreer>(table, 1));
  controle->SetCardinal(0, 1);
  EXPECT_EQ(Codes(controle->Executer()), (TTroisCodes{ModuleOrdresEssai, 37, 1}));
}

}  // namespace
}  // namespace brevanor::test
