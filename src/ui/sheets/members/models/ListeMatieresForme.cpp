#include "ui/sheets/members/models/ListeMatieresForme.h"

#include <algorithm>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Classe.h"
#include "model/courses/Mef.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr const char *lmfLibelle = "ColMatiereLibelle", *lmfCode = "ColMatiereCode", *lmfCouleur = "ColMatiereCouleur",
                      *lmfDiscipline = "ColMatiereDiscipline", *lmfEffectif = "ColMatiereEffectifParGroupe",
                      *lmfFamille = "ColMatiereFamille";

// The refusal shown (its message; the beep's place when none), false answered.
bool lmfRefus(TNetBase* base, TResultatParCode* r) {
  const std::string texte = r != nullptr ? r->Message() : std::string();
  Liberer(r);
  (void)AfficherMessageDonnees(base->Contexte(), texte);
  return false;
}

// The base made current for the time of a settings order; the former one given back.
class TlmfBaseCourante {
 public:
  explicit TlmfBaseCourante(TNetBase* base) : Contexte(base->Contexte()) {
    Empilee = Contexte != nullptr && Contexte->NumeroBaseCourante() != base->GetNumero();
    if (Empilee) Contexte->EmpilerBaseCourante(base->GetNumero());
  }
  ~TlmfBaseCourante() {
    if (Empilee) (void)Contexte->DepilerBaseCourante();
  }
  TlmfBaseCourante(const TlmfBaseCourante&) = delete;
  TlmfBaseCourante& operator=(const TlmfBaseCourante&) = delete;

 private:
  TContexteApplication* Contexte;
  bool Empilee = false;
};

// The default's settings order on its own base: that base's read-only guard and journal apply.
bool lmfParametre(TNetBase* base, std::uint32_t parametre, std::uint32_t valeur) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || base->Contexte() == nullptr) return false;
  const TlmfBaseCourante courante(base);
  TResultatReglage r = parametre == 7 ? SetParametreCardinal7(*base->Contexte(), zok->Infos(), valeur)
                                      : SetParametreCardinal8(*base->Contexte(), zok->Infos(), valeur);
  if (ReglageReussi(r)) return true;
  return lmfRefus(base, dynamic_cast<TResultatParCode*>(r.release()));
}

// The records that followed the former default, given the new one by their array order, then
// the default: one transaction, rolled back whole at the first refusal.
template <class FSuivies, class FOrdre>
bool lmfPropager(TNetBase* base, std::uint32_t parametre, std::uint32_t ancien, std::uint32_t valeur, FSuivies&& suivies,
                 FOrdre&& ordre) {
  if (base == nullptr || valeur == ancien) return true;
  const std::vector<std::uint32_t> numeros = suivies(ancien);
  return EssayerDansTransaction(base, [&] {
    if (!numeros.empty()) {
      auto tableau = CreerPossede<TArrayOfNumero>();
      for (const std::uint32_t n : numeros) (void)tableau->Ajouter(n);
      TResultatParCode* r = nullptr;
      if (!ordre(*tableau, &r)) return lmfRefus(base, r);
      Liberer(r);
    }
    return lmfParametre(base, parametre, valeur);
  });
}

}  // namespace

std::array<const char*, 6> OrdreSaisieCreationMatieres(bool codeAffiche) {
  if (codeAffiche) return {lmfLibelle, lmfCode, lmfCouleur, lmfDiscipline, lmfEffectif, lmfFamille};
  return {lmfLibelle, lmfCouleur, lmfDiscipline, lmfEffectif, lmfFamille, lmfCode};
}

const char* TitreLongListeMatieres(const std::function<bool(const char*, const char*, const char*)>& est) {
  const bool contraintes = est && (est("ZOK", "MAT", "CONT") || est("ZOKANNUEL", "MAT", "CONT"));
  return contraintes ? "FicListeMatieresATitre" : "FicListeMatieresTitreLong";
}

bool BoutonConfigurationMatieres(std::uint8_t groupe, bool consultation) {
  return (groupe == 1 || groupe == 2) && !consultation;
}

bool SaisieContinueMatiere(std::string_view colonne) {
  return colonne == lmfCouleur || colonne == lmfDiscipline || colonne == lmfFamille;
}

bool ValeurMatiereManquante(TNetBase* base, std::uint32_t matiere, std::string_view colonne, std::uint32_t famille) {
  TypeMatiere m;
  if (!TMatiere::Lire(base, matiere, m)) return false;
  if (colonne == lmfCouleur) return m.CouleurMatiere == CouleurMatiereDefaut;
  if (colonne == lmfDiscipline) return m.Discipline < 2;
  if (colonne == lmfFamille) return famille != 0 && ChercherRelationFamille(base, famille, matiere) == 0;
  return false;
}

std::optional<std::uint32_t> LireEffectifSaisi(std::string_view texte) {
  const std::string coupe = platform::PremiersCaracteres(texte, ChiffresEffectifMax);
  if (coupe.empty() || coupe.size() < texte.size() ||
      !std::all_of(coupe.begin(), coupe.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return static_cast<std::uint32_t>(std::stoul(coupe));
}

std::uint32_t EffectifClasseDefautBase(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr ? zok->Infos().EffectifClasseParDefaut() : 0;
}

std::uint32_t EffectifGroupeDefautBase(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr ? zok->Infos().EffectifGroupeParDefaut() : 0;
}

bool ModifierEffectifParClasseDefaut(TNetBase* base, std::uint32_t valeur) {
  return lmfPropager(
      base, 7, EffectifClasseDefautBase(base), valeur,
      [base](std::uint32_t ancien) {
        std::vector<std::uint32_t> mefs;
        (void)TMEF::PourChaque(base, 0, [&](std::uint32_t mef) {
          TypeMEF m;
          if (TMEF::LireArticle(base, mef, m) && m.EffectifParClasse == ancien) mefs.push_back(mef);
          return false;
        });
        return mefs;
      },
      [base, valeur](TArrayOfNumero& mefs, TResultatParCode** r) {
        return ModifierEffectifParClasseTableauMEFs(base, &mefs, valeur, r);
      });
}

bool ModifierEffectifParGroupeDefaut(TNetBase* base, std::uint32_t valeur) {
  return lmfPropager(
      base, 8, EffectifGroupeDefautBase(base), valeur,
      [base](std::uint32_t ancien) {
        std::vector<std::uint32_t> matieres;
        (void)TMatiere::PourChaque(base, 0, [&](std::uint32_t n, const TypeMatiere& m) {
          if (m.EffectifParGroupe == ancien && !TMatiere::EstVide(m)) matieres.push_back(n);
          return false;
        });
        return matieres;
      },
      [base, valeur](TArrayOfNumero& matieres, TResultatParCode** r) {
        return ModifierEffectifParGroupeTableauMatieres(TMatiere::Table(base), matieres, valeur, r);
      });
}

bool AppliquerElevesParStructure(TNetBase* base, std::uint32_t classe, std::uint32_t reduit) {
  const auto aAppliquer = [](std::uint32_t valeur, std::uint32_t stocke) {
    return valeur >= EffectifStructureMin && valeur <= EffectifStructureMax && valeur != stocke;
  };
  bool applique = false;
  if (aAppliquer(classe, EffectifClasseDefautBase(base)) && ModifierEffectifParClasseDefaut(base, classe)) applique = true;
  if (aAppliquer(reduit, EffectifGroupeDefautBase(base)) && ModifierEffectifParGroupeDefaut(base, reduit)) applique = true;
  return applique;
}

}  // namespace brevanor
