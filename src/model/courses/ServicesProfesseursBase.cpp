#include "model/courses/ServicesProfesseursBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/administration/Civilites.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/Statuts.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The usage kinds of a teacher's usage set (byte * 8 + bit) that records of this base's
// kinds answer. The others belong to kinds no base declares yet (absences, councils,
// meetings, forecast, text messages, letters, publications): no record of them refers to a
// teacher.
enum : std::uint32_t {
  UtiliseParClasse = 4,
  UtiliseParInfosAdministratives = 7,
  UtiliseParCours = 10,
  UtiliseParHeuresAHE = 13,
  UtiliseParProfesseurGEP = 26,
};

const char cleCompteDemiJournees = 0;

class TServicesProfesseursBase final : public IServicesProfesseurs {
 public:
  TServicesProfesseursBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  std::uint32_t CiviliteParDefaut(bool creer) override {
    TNetBase* base = Base();
    if (base == nullptr) return 0;
    if (creer && CiviliteVide(base) == 0) {
      TResultatParCode* r = nullptr;
      (void)ExecuterOrdreGenre(OrdreGenreDeBase(GenreCivilite, base, "TOrdreCreerCivilitesParDefaut", 0), &r);
      Liberer(r);  // a civility still missing answers 0
    }
    return CiviliteVide(base);
  }
  std::uint32_t StatutDefinitifParDefaut(bool creer) override {
    CreerStatutsSiDemande(creer);
    TNetBase* base = Base();
    return base != nullptr ? NumeroStatutDefinitifParDefaut(base) : 0;
  }
  std::uint32_t StatutProvisoireParDefaut(bool creer) override {
    CreerStatutsSiDemande(creer);
    TNetBase* base = Base();
    return base != nullptr ? NumeroStatutProvisoireParDefaut(base) : 0;
  }
  std::string LibelleCivilite(std::uint32_t civilite) override {
    TNetBase* base = Base();
    TNetGenre* t = base != nullptr ? TableCivilite(base) : nullptr;
    TypeCivilite c;
    if (t == nullptr || t->Curseur() == nullptr || civilite == 0 || !t->Existe(civilite) ||
        !TypeQo::LireArticle(t->Curseur(), civilite, &c))
      return {};
    return LireTexteCourt(&c.Libelle);
  }
  std::string TexteStatut(std::uint32_t statut) override {
    TNetBase* base = Base();
    return base != nullptr && TableStatut(base) != nullptr ? LibelleStatut(base, statut) : std::string();
  }
  std::string TexteEtablissementVS(std::uint32_t etablissement) override {
    TNetBase* base = Base();
    return base != nullptr && TableEtablissementVS(base) != nullptr ? NomEtablissementVS(base, etablissement)
                                                                     : std::string();
  }
  double QuotiteServiceParDefaut() override {
    const TypeInfosBase* infos = InfosBases(Contexte, Numero);
    return infos != nullptr ? infos->DureeQuotite() : 0;
  }
  // The teachers are read before the GEP teachers: the link waits until every table is read.
  bool LierProfesseurGEP(std::uint32_t identGEP, std::uint32_t professeur, std::string_view numeroIndividu) override {
    if (identGEP != 0) LiensEnAttente.push_back({identGEP, professeur, std::string(numeroIndividu)});
    return true;
  }
  bool CalculerValeurs(std::uint32_t professeur, TValeursCalculeesProfesseur& valeurs) override {
    TNetBase* base = Base();
    if (base == nullptr || !TAccesProfesseurs::Existe(base, professeur)) return false;
    valeurs = TValeursCalculeesProfesseur{};
    valeurs.OccupationPonderee = OccupationPonderee(base, professeur);
    const TCompteDemiJourneesAbsence* compte =
        TEtatsParBase<TCompteDemiJourneesAbsence>::Trouver(Contexte, &cleCompteDemiJournees, Numero);
    valeurs.DemiJourneesAbsence = compte != nullptr && *compte != nullptr ? (*compte)(base, professeur) : 0;
    if (TRelationProfAHE::Table(base) != nullptr) {
      valeurs.AHE = TRelationProfAHE::DureeEtablissement(base, professeur);
      valeurs.Decharge = TRelationProfAHE::DureeAcademie(base, professeur);
    }
    return true;
  }
  bool EstUtilisePar(std::uint32_t bit, std::uint32_t professeur) override {
    TNetBase* base = Base();
    if (base == nullptr) return false;
    switch (bit) {
      case UtiliseParClasse:
        return TAccesClasses::Table(base) != nullptr && !TAccesClasses::ClassesDeProfPrincipaux(base, professeur).empty();
      case UtiliseParInfosAdministratives:
        return TInfosProfesseur::Table(base) != nullptr && TInfosProfesseur::ChercherParProfesseur(base, professeur) != 0;
      case UtiliseParCours:
        return TRelationCoursRessource::Table(base) != nullptr &&
               !TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, professeur).empty();
      case UtiliseParHeuresAHE:
        return TRelationProfAHE::Table(base) != nullptr && !TRelationProfAHE::DeProfesseur(base, professeur).empty();
      case UtiliseParProfesseurGEP:
        return TRelationProfesseurProfesseurGEP::Table(base) != nullptr &&
               !TRelationProfesseurProfesseurGEP::RelationsDeProfesseur(base, professeur).empty();
      default: return false;
    }
  }

  // The links asked while the teachers were read, made where the GEP teacher exists and the
  // two are not linked yet.
  void Lier() {
    std::vector<TLien> liens;
    liens.swap(LiensEnAttente);
    TNetBase* base = Base();
    if (base == nullptr || TProfesseurGEP::Table(base) == nullptr ||
        TRelationProfesseurProfesseurGEP::Table(base) == nullptr)
      return;
    for (const TLien& l : liens) {
      const std::uint32_t gep = TProfesseurGEP::NumeroDIdent(base, l.IdentGEP);
      if (gep == 0 || !TAccesProfesseurs::Existe(base, l.Professeur) ||
          TRelationProfesseurProfesseurGEP::Chercher(base, l.Professeur, gep))
        continue;
      TResultatParCode* r = nullptr;
      (void)TRelationProfesseurProfesseurGEP::Creer(base, l.Professeur, gep, l.NumeroIndividu, &r);
      Liberer(r);  // a refused link leaves the teacher unlinked
    }
  }

 private:
  struct TLien {
    std::uint32_t IdentGEP, Professeur;
    std::string NumeroIndividu;
  };

  TNetBase* Base() const { return Contexte.BaseExistante(Numero); }

  void CreerStatutsSiDemande(bool creer) {
    TNetBase* base = Base();
    if (!creer || base == nullptr || TableStatut(base) == nullptr) return;
    if (NumeroStatutDefinitifParDefaut(base) != 0 && NumeroStatutProvisoireParDefaut(base) != 0) return;
    TResultatParCode* r = nullptr;
    (void)CreerStatutsParDefaut(base, &r, 0);
    Liberer(r);  // a status still missing answers 0
  }

  // The teacher's weekly hours of teaching over the year, each relation's hours multiplied by
  // its weighting, as the service hours count them (a father's hours are its children's).
  double OccupationPonderee(TNetBase* base, std::uint32_t professeur) const {
    if (TRelationCoursRessource::Table(base) == nullptr || TCours::Table(base) == nullptr) return 0;
    TServicesHeures& s = ServicesHeures(Contexte, Numero);
    TDuree total;
    for (const std::uint32_t relation :
         TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, professeur)) {
      const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
      TypeCours c;
      if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursPere)
        continue;
      const TDuree stockee = TCours::GetDureeStockee(base, cours);
      const TDuree hebdomadaire =
          s.Durees != nullptr ? s.Durees->DureeHebdomadaireRelation(cours, relation, stockee) : stockee;
      const double coefficient =
          s.References != nullptr ? s.References->Coefficient(TRelationCoursRessource::PonderationDeRelation(base, relation))
                                  : 1.0;
      total = total + TDuree::Multiplier(hebdomadaire, coefficient);
    }
    return total.Valeur();
  }

  TContexteApplication& Contexte;
  std::int32_t Numero;
  std::vector<TLien> LiensEnAttente;
};

using TServicesProfesseursEtats = TEtatsParBase<std::unique_ptr<TServicesProfesseursBase>>;
const char spbCle = 0;

}  // namespace

void InstallerServicesProfesseursBase(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  auto& nous = TServicesProfesseursEtats::Obtenir(contexte, &spbCle, numero);
  if (!nous) nous = std::make_unique<TServicesProfesseursBase>(contexte, numero);
  if (ServicesDesProfesseurs(contexte, numero) == nullptr) InstallerServicesProfesseurs(contexte, numero, nous.get());
}

void InstallerCompteDemiJourneesAbsence(TNetBase* base, TCompteDemiJourneesAbsence compte) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TEtatsParBase<TCompteDemiJourneesAbsence>::Obtenir(*base->Contexte(), &cleCompteDemiJournees, base->GetNumero()) =
      compte;
}

void LierProfesseursGEPAnciens(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  auto* nous = TServicesProfesseursEtats::Trouver(*base->Contexte(), &spbCle, base->GetNumero());
  if (nous != nullptr && *nous) (*nous)->Lier();
}

}  // namespace brevanor
