/*
 * Gathers export failures from exceptions into lists sorted by level, and writes trace lines. A
 * check's exception is turned into error objects by AjouterErreursException, and an article's list
 * then passes its pointers to the export's list through Fusionner. Only a list built as owning
 * frees its errors, so a non-owning list must be merged before it goes away.
 */
#include "exchange/xmlexport/ErreursExportXML.h"

#include "core/objects/Format.h"
#include "exchange/administration/BaseDbXML.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TErreurExportXML, TErreur)
BV_DEFINIR_CLASSE(TTraceurDbXML, TCustomTraceur)

void TExceptionExportXML::TLiberateur::operator()(std::vector<TErreurExportXML*>* liste) const {
  for (TErreurExportXML* e : *liste) Liberer(e);
  delete liste;
}

void TExceptionExportXML::AjouterErreur(TErreurExportXML* erreur) {
  if (erreur == nullptr) return;
  // Created on the first error, so a null list means the four values apply; exception copies made
  // afterwards share it.
  if (ListeErreurs == nullptr) ListeErreurs.reset(new std::vector<TErreurExportXML*>(), TLiberateur{});
  ListeErreurs->push_back(erreur);
}

TListeErreursExportXML::~TListeErreursExportXML() {
  if (!Possede) return;
  for (auto& [niveau, erreur] : Erreurs) Liberer(erreur);
}

void TListeErreursExportXML::AjouterErreur(std::uint32_t niveau, TErreurExportXML* erreur) {
  if (erreur == nullptr) return;
  // The mask makes level 129 the same as 1; equal keys keep their insertion order.
  Erreurs.emplace(niveau & 0x7F, erreur);
}

void TListeErreursExportXML::AjouterErreursException(std::uint32_t niveau, const TExceptionExportXML& exception) {
  if (const auto* liste = exception.Erreurs(); liste != nullptr) {
    // Copies are needed because the exception's deleter frees its own errors with its last copy.
    for (const TErreurExportXML* e : *liste)
      AjouterErreur(niveau, Creer<TErreurExportXML>(e->NomClasse, e->NumeroArticle, e->NumeroChamp, e->Texte));
    return;
  }
  AjouterErreur(niveau, Creer<TErreurExportXML>(exception.NomClasse, exception.NumeroArticle, exception.NumeroChamp,
                                                exception.Texte));
}

void TListeErreursExportXML::Fusionner(TListeErreursExportXML& autre) {
  // Merging a list into itself would insert while iterating, then clear everything.
  if (&autre == this) return;
  for (auto& [niveau, erreur] : autre.Erreurs) Erreurs.emplace(niveau, erreur);
  // Without this, an owning source would free the moved errors again.
  autre.Erreurs.clear();
}

std::optional<std::vector<TErreurExportXML*>> TListeErreursExportXML::ErreursDuNiveau(std::uint32_t niveau) const {
  const auto [debut, fin] = Erreurs.equal_range(niveau & 0x7F);
  if (debut == fin) return std::nullopt;
  std::vector<TErreurExportXML*> r;
  for (auto i = debut; i != fin; ++i) r.push_back(i->second);
  return r;
}

std::optional<std::vector<TErreurExportXML*>> TListeErreursExportXML::ToutesLesErreurs() const {
  if (Erreurs.empty()) return std::nullopt;
  std::vector<TErreurExportXML*> r;
  for (const auto& [niveau, erreur] : Erreurs) r.push_back(erreur);
  return r;
}

TTraceurDbXML::TTraceurDbXML(IFenetrePatienceImport* patience) : Patience(patience) { SetActif(false); }

void TTraceurDbXML::Tracer(std::int32_t niveau, const std::string& texte, bool echo) {
  if (!GetActif()) return;
  const char* prefixe = niveau == 1 ? "WARNING : " : niveau == 2 ? "ERREUR : " : "";
  const std::string ligne = Formater("%s%s", {prefixe, texte});
  Ecrire(ligne);
  // Only the echo skips a repeated text, compared without its prefix; Ecrire still receives each
  // line.
  if (echo && texte != Dernier) {
    Dernier = texte;
    if (Patience != nullptr) Patience->AjouterTrace(ligne + "\n");
  }
}

void TTraceurDbXML::TracerStatut(TErreurStatut* statut) {
  if (statut == nullptr) return;
  const std::uint8_t s = statut->GetStatut();
  // 64 passes without echo, 128 passes with it.
  if (s < 64) return;
  const std::int32_t niveau = statut->AvecErreur() ? 2 : statut->AvecAvertissement() ? 1 : 0;
  Tracer(niveau, statut->Message(), (s & 0x80) != 0);
}

}  // namespace brevanor
