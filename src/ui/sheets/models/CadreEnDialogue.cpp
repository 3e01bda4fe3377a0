/*
 * Keeps one base transaction open through a dialog's life and ends it by commit or rollback. The
 * constructor opens it, Enregistrer runs the orders and commits, and Annuler, which the destructor
 * also calls, rolls back what is left. Enregistrer and Annuler leave Transaction null, so a later
 * Annuler has nothing to undo.
 */
#include "ui/sheets/models/CadreEnDialogue.h"

#include "core/objects/Classe.h"
#include "core/services/Resultat.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"

namespace brevanor {

std::string TexteRefusCadre(TResultatParCode* resultat, std::string_view texteUnicite) {
  if (resultat == nullptr || resultat->GetCodeSecondaire() == CodeRefusUnicite) return std::string(texteUnicite);
  std::string message = resultat->Message();
  return message.empty() ? std::string(texteUnicite) : message;
}

void TEtatValidation::Desactiver() {
  Active = false;
  if (SurChangement) SurChangement(false);
}

void TEtatValidation::SignalerChangement() {
  Active = true;
  if (SurChangement) SurChangement(true);
}

TTransactionCadre::TTransactionCadre(TNetBase* base) : LaBase(base) {
  // A base that is not a TNetBaseZoK, null included, leaves Transaction null: Enregistrer then
  // runs the orders without a commit.
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(base))
    Transaction = std::make_unique<TTransactionGardee>(zok->DebuterTransaction(false));
}

TTransactionCadre::~TTransactionCadre() { Annuler(); }

bool TTransactionCadre::Ouverte() const { return Transaction != nullptr && Transaction->get() != nullptr; }

void TTransactionCadre::Annuler() {
  if (Transaction != nullptr) Transaction->Annuler();
  Transaction.reset();
}

bool TTransactionCadre::ValiderEtape() {
  auto* zok = dynamic_cast<TNetBaseZoK*>(LaBase);
  if (zok == nullptr || Transaction == nullptr) return true;
  TErreur* erreur = Transaction->Valider();
  // Reopened even after a failed commit, so the dialog's later steps still run in a transaction.
  Transaction = std::make_unique<TTransactionGardee>(zok->DebuterTransaction(false));
  if (erreur == nullptr) return true;
  erreur->Free();
  return false;
}

bool TTransactionCadre::Enregistrer(const TEnvoisCadre& envois, std::string_view texteUnicite) {
  if (envois.empty()) {
    Annuler();
    return true;
  }
  for (const TEnvoiCadre& envoi : envois) {
    TResultatParCode* r = nullptr;
    const bool accepte = envoi(&r);
    if (!accepte) {
      // The text is copied before Liberer gives up the result, and the rollback precedes the
      // message, so no transaction stays open while it is shown.
      const std::string texte = TexteRefusCadre(r, texteUnicite);
      Liberer(r);
      Annuler();
      (void)AfficherMessageDonnees(LaBase != nullptr ? LaBase->Contexte() : nullptr, texte);
      return false;
    }
    Liberer(r);
  }
  if (Transaction == nullptr) return true;
  if (TErreur* erreur = Transaction->Valider()) {
    Transaction.reset();
    std::string texte = erreur->Message();
    erreur->Free();
    if (texte.empty()) texte = std::string(texteUnicite);
    (void)AfficherMessageDonnees(LaBase != nullptr ? LaBase->Contexte() : nullptr, texte);
    return false;
  }
  Transaction.reset();
  return true;
}

}  // namespace brevanor
