/*
 * Decides, from plain flags and values, what the identity cards show and send; only
 * EnvoyerEnTransaction reaches the base, through a TTransactionCadre that lives for the one call.
 */
#include "ui/sheets/models/FichesIdentite.h"

#include <utility>

namespace brevanor {

TEtatBoutonSMSFiche EtatBoutonSMSFiche(bool fenetreActive, bool avecPortable, bool accepte) {
  TEtatBoutonSMSFiche e;
  e.Active = fenetreActive && avecPortable;
  e.Enfonce = e.Active && accepte;
  e.Bulle = !e.Active ? BulleSMSFiche::Impossible : accepte ? BulleSMSFiche::Autorise : BulleSMSFiche::Interdit;
  return e;
}

TEnvoisFiche DeciderEnvoisFiche(const TConditionsEnvoisFiche& c, bool relance) {
  TEnvoisFiche e;
  if (!c.ActionSMS && !c.ActionCourrier && !relance) {
    e.Differer = true;
    return e;
  }
  e.AvecSMS = c.VieScolaire && c.GestionSMS && c.ActionSMS;
  e.AvecCourrier = c.VieScolaire && c.GestionCourrier && c.ActionCourrier;
  return e;
}

int ItemMultiSelection(const TListeGenre& items, bool differe, std::uint32_t valeur) {
  if (differe) return 0;
  // The search skips item 0, kept for differing persons; a list without any further item still
  // falls back to 0.
  if (valeur != 0)
    for (std::size_t i = 1; i < items.size(); ++i)
      if (items[i].second == valeur) return static_cast<int>(i);
  return items.size() > 1 ? 1 : 0;
}

TTitreAffichageFiche TitreAffichagePlusieurs(std::size_t nombre, std::string mot) {
  TTitreAffichageFiche t;
  // A word made only of blanks becomes empty, since find_first_not_of then gives npos and erase
  // takes the whole text.
  mot.erase(0, mot.find_first_not_of(' '));
  t.Mot = std::move(mot);
  t.Nombre = static_cast<int>(nombre);
  return t;
}

int PageRestauree(int memorisee, int nombrePages) { return memorisee >= 0 && memorisee < nombrePages ? memorisee : 0; }

bool EnvoyerEnTransaction(TNetBase* base, const TEnvoisCadre& envois, std::string_view texteUnicite) {
  // Enregistrer would answer true for an empty list; here nothing sent counts as false, and no
  // transaction is opened.
  if (envois.empty()) return false;
  TTransactionCadre transaction(base);
  return transaction.Enregistrer(envois, texteUnicite);
}

}  // namespace brevanor
