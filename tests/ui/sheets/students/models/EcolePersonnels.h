#pragma once
// What the staff and guardian display tests share, without a window: the guardians' school
// (models/EcoleResponsables.h) and a stand-in for the council kinds that keeps each staff
// member as a guardian record of the base, so that its orders are the base's own orders (run,
// refused and rolled back by the order path); the function text, which guardians do not have,
// is kept beside. Students with a birth date, sex, repeat mark and national number are made by
// their orders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "ui/sheets/students/models/EcoleResponsables.h"
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"

namespace brevanor::test {

class TServicesPersonnelsEssai : public IServicesFichesPersonnels {
 public:
  bool Lire(TNetBase* base, bool autre, std::uint32_t numero, TFichePersonnel& f) override {
    TypeResponsable a;
    if (!TAccesResponsables::LireArticle(base, numero, a)) return false;
    f.Civilite = a.Civilite;
    f.Nom = LireTexteCourt(&a.Nom);
    f.Prenom = LireTexteCourt(&a.Prenoms);
    f.Fonction = Fonctions[numero];
    f.Adresse = {LireTexteCourt(&a.Adresse1), LireTexteCourt(&a.Adresse2), LireTexteCourt(&a.Adresse3),
                 LireTexteCourt(&a.Adresse4)};
    f.CodePostal = LireTexteCourt(&a.CodePostal);
    f.Ville = a.Ville;
    f.Pays = a.Pays;
    f.Email = LireTexteCourt(&a.EMail);
    f.Telephone = LireTexteCourt(&a.Telephone);
    f.Portable = LireTexteCourt(&a.TelephonePortable);
    f.AvecSMS = a.AvecSMS != 0;
    (void)autre;
    return true;
  }
  bool Modifier(TNetBase* base, bool autre, std::uint32_t numero, const TFichePersonnel& f, std::string& refus) override {
    Modifications.push_back(numero);
    TypeResponsable a;
    if ((autre ? RefuserAutres : RefuserPresidents) || !TAccesResponsables::LireArticle(base, numero, a)) {
      refus = "Refusé";
      return false;
    }
    a.Civilite = f.Civilite;
    EcrireTexteCourt(&a.Nom, sizeof a.Nom.Caracteres, f.Nom);
    EcrireTexteCourt(&a.Prenoms, sizeof a.Prenoms.Caracteres, f.Prenom);
    EcrireTexteCourt(&a.Adresse1, sizeof a.Adresse1.Caracteres, f.Adresse[0]);
    EcrireTexteCourt(&a.CodePostal, sizeof a.CodePostal.Caracteres, f.CodePostal);
    EcrireTexteCourt(&a.EMail, sizeof a.EMail.Caracteres, f.Email);
    EcrireTexteCourt(&a.Telephone, sizeof a.Telephone.Caracteres, f.Telephone);
    EcrireTexteCourt(&a.TelephonePortable, sizeof a.TelephonePortable.Caracteres, f.Portable);
    a.AvecSMS = f.AvecSMS ? 1 : 0;
    EXPECT_TRUE(TAccesResponsables::Table(base)->AllerA(numero));
    TResultatParCode* r = nullptr;
    const bool fait = ModifierResponsableSurModele(base, a, &r);
    if (!fait) refus = r != nullptr ? r->Message() : "refused";
    Liberer(r);
    return fait;
  }
  bool ModifierAvecSMS(TNetBase* base, bool autre, const std::vector<std::uint32_t>& numeros, bool avecSMS,
                       std::string& refus) override {
    Tableaux.push_back({autre, numeros, avecSMS});
    TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
    for (const std::uint32_t n : numeros) tableau->Ajouter(n);
    TResultatParCode* r = nullptr;
    const bool fait =
        ModifierChampTableauResponsables(base, "TOrdreModifierAvecSMSTableauResponsables", tableau.get(), avecSMS, &r);
    Liberer(r);
    if (fait && !(autre ? RefuserAutres : RefuserPresidents)) return true;
    refus = "Refusé";
    return false;
  }
  void ActualiserListe() override { ++Actualisations; }

  struct TTableau {
    bool Autre;
    std::vector<std::uint32_t> Numeros;
    bool AvecSMS;
  };
  std::map<std::uint32_t, std::string> Fonctions;
  bool RefuserAutres = false, RefuserPresidents = false;
  std::vector<std::uint32_t> Modifications;
  std::vector<TTableau> Tableaux;
  int Actualisations = 0;
};

class TEcolePersonnels : protected TEcoleResponsables {
 protected:
  void MonterPersonnels() {
    MonterResponsables();
    InstallerServicesFichesPersonnels(&servicesPers);
  }
  void DemonterPersonnels() {
    InstallerServicesFichesPersonnels(nullptr);
    DemonterResponsables();
  }
  // A staff member kept as a guardian record, with its function.
  std::uint32_t Personnel(std::string_view nom, std::string_view prenom, std::string_view portable, bool sms,
                          std::string_view fonction = {}) {
    const std::uint32_t n = Responsable(nom, prenom, "1 rue", portable, madame,
                                        [sms](TypeResponsable& a) { a.AvecSMS = sms ? 1 : 0; });
    servicesPers.Fonctions[n] = std::string(fonction);
    return n;
  }
  // A student made by its order with a birth date, a sex, a repeat mark and a national number.
  std::uint32_t EleveComplet(std::string_view nom, std::string_view prenom, double naissance, bool fille, bool redouble,
                             std::string_view numero) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, sizeof e.Nom.Caracteres, nom);
    EcrireTexteCourt(&e.Prenom, sizeof e.Prenom.Caracteres, prenom);
    EcrireTexteCourt(&e.NumeroNational, sizeof e.NumeroNational.Caracteres, numero);
    e.Date = naissance;
    e.Sexe = fille ? 1 : 0;
    e.InfosScolarite[0].Redoublant = redouble ? 1 : 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
    return NumeroCourantTable(TEleve::Table(base));
  }
  void MettreEnClasse(std::uint32_t eleve, std::size_t classe) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(base, ecole.Classes.at(classe), eleve, 2, &r));
    Liberer(r);
  }
  TServicesPersonnelsEssai servicesPers;
};

}  // namespace brevanor::test
