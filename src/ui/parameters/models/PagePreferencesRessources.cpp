/*
 * Fills and drives the state of a preferences page without a window. Creation reads the base's
 * settings, the session record and the services into plain fields; an action that passes its
 * checks writes one value, then reads it back, so a value the setter refused gives way to the
 * stored one. The suffix is converted between a stored form ending in "#" and a shown form ending
 * in "x". The base's record is looked up again for each operation and may be null, which the
 * actions on it test before writing.
 */
#include "ui/parameters/models/PagePreferencesRessources.h"

#include <memory>

#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Only the address matters: it is the key of the session record among the context's extensions,
// and the value is never read.
const char ppsCleSession = 0;

// The text without its last character (UTF-8).
std::string ppsSansDernier(const std::string& texte) {
  // Steps back over the UTF-8 continuation bytes (10xxxxxx) to the lead byte, which is then
  // dropped with them: 61 C3 A9 gives 61.
  std::size_t fin = texte.size();
  while (fin > 0 && (static_cast<unsigned char>(texte[fin - 1]) & 0xC0) == 0x80) --fin;
  return fin > 0 ? texte.substr(0, fin - 1) : std::string();
}

// The first characters of a UTF-8 text.
std::string ppsCouper(const std::string& texte, std::size_t caracteres) {
  std::size_t n = 0;
  // Counts lead bytes and cuts in front of the first one past the limit, so no character is split:
  // with a limit of 2, "abc" returns "ab" at i = 2.
  for (std::size_t i = 0; i < texte.size(); ++i)
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && n++ == caracteres) return texte.substr(0, i);
  return texte;
}

}  // namespace

TPreferencesSessionParties& PreferencesSessionParties(TContexteApplication& contexte) {
  // The cast holds because the key is private to this file and only this function stores a record
  // under it.
  if (auto* p = static_cast<TPreferencesSessionParties*>(contexte.Extension(&ppsCleSession))) return *p;
  auto nouveau = std::make_unique<TPreferencesSessionParties>();
  // Taken before the move below, which leaves nouveau empty.
  TPreferencesSessionParties* p = nouveau.get();
  contexte.DefinirExtension(&ppsCleSession, std::move(nouveau));
  return *p;
}

std::string SuffixeAffiche(const std::string& stocke) {
  return stocke.empty() ? std::string() : ppsSansDernier(stocke) + "x";
}

// The last character is replaced whatever it is, so "_x" gives "_#"; 254 characters plus the "#"
// keep within the 255 allowed.
std::string SuffixeStocke(const std::string& affiche) {
  return affiche.empty() ? std::string() : ppsCouper(ppsSansDernier(affiche), 254) + "#";
}

TPagePreferencesRessources::TPagePreferencesRessources(TContexteApplication& contexte,
                                                       IServicesPageRessources& services, bool consultation)
    : Consultation(consultation), Contexte(contexte), Services(services) {}

TypeInfosBase* TPagePreferencesRessources::Infos() const { return InfosBases(Contexte, -1); }

void TPagePreferencesRessources::Creation() {
  // While this is set, CliquerNomParties ignores clicks and CocherDiscipline asks for no redraw.
  EnConstruction = true;
  GroupeProfesseursVisible = !Consultation;
  TexteOptionNommerGroupes = TraduireOuCle("WinEtatRenommerGroupesZoK") + " " + Services.NomBaseAdministrative() +
                             " " + TraduireOuCle("WinEtatCorrespondant");
  LireQuotite();
  const TypeInfosBase* infos = Infos();
  AfficherDiscipline = infos != nullptr && infos->AfficherDiscipline() != 0;
  AvecNomClasse = infos != nullptr && LireChamp<ChampAvecNomClasse>(*infos);
  AvecCodeMatiere = infos != nullptr && LireChamp<ChampAvecCodeMatiere>(*infos);
  Suffixes = {TraduireOuCle("FicParametrePreferencesRessourcesPrefixeP") + "x",
              TraduireOuCle("FicParametrePreferencesRessourcesPrefixeG") + "x", "_x"};
  Suffixe = infos != nullptr ? SuffixeAffiche(LireChamp<ChampSuffixePartie>(*infos)) : std::string();
  LireNomParties();
  EnConstruction = false;
  NommerGroupes = Services.NommerGroupesCommeGroupesAdministratifs();
  OptionNommerGroupesVisible = Services.ImportGEP();
}

void TPagePreferencesRessources::LireNomParties() {
  const std::uint8_t valeur = PreferencesSessionParties(Contexte).AffichageNomParties;
  // The short form (0) has no box of its own: it leaves both unchecked.
  NomPartiesCompletCoche = valeur == NomPartiesComplet;
  NomPartiesPartielCoche = valeur == NomPartiesPartiel;
}

void TPagePreferencesRessources::LireQuotite() {
  const TypeInfosBase* infos = Infos();
  Quotite = infos != nullptr ? infos->DureeQuotite() : 0;
  TOutilDuree::FormaterDuree(Contexte, TDuree(Quotite), TexteQuotite);
}

void TPagePreferencesRessources::CocherNomClasse(bool coche) {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr) return;
  if (ReglageReussi(SetAvecNomClasse(Contexte, *infos, coche))) Services.SignalerModification();
  AvecNomClasse = LireChamp<ChampAvecNomClasse>(*infos);
}

void TPagePreferencesRessources::CocherCodeMatiere(bool coche) {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr) return;
  if (ReglageReussi(SetAvecCodeMatiere(Contexte, *infos, coche))) Services.SignalerModification();
  AvecCodeMatiere = LireChamp<ChampAvecCodeMatiere>(*infos);
}

void TPagePreferencesRessources::ChoisirSuffixe(const std::string& texte) {
  TypeInfosBase* infos = Infos();
  // Compared with the shown form, since Suffixe holds the "x" and not the stored "#".
  if (Consultation || infos == nullptr || texte.empty() || texte == Suffixe) return;
  if (ReglageReussi(SetSuffixePartie(Contexte, *infos, SuffixeStocke(texte)))) Services.SignalerModification();
  Suffixe = SuffixeAffiche(LireChamp<ChampSuffixePartie>(*infos));
}

void TPagePreferencesRessources::CliquerNomParties(std::uint8_t tag, bool coche) {
  if (EnConstruction || (tag != NomPartiesComplet && tag != NomPartiesPartiel)) return;
  std::uint8_t& valeur = PreferencesSessionParties(Contexte).AffichageNomParties;
  // Unchecking resets the value only if that box was the current choice. With 2 stored, checking
  // box 1 stores 1; a later uncheck of box 2 then finds 1 and leaves it.
  if (coche)
    valeur = tag;
  else if (valeur == tag)
    valeur = NomPartiesAbrege;
  LireNomParties();
  Services.SignalerModification();
}

void TPagePreferencesRessources::CocherNommerGroupes(bool coche) {
  if (Consultation) return;
  Services.SetNommerGroupesCommeGroupesAdministratifs(coche);
  NommerGroupes = Services.NommerGroupesCommeGroupesAdministratifs();
}

bool TPagePreferencesRessources::SaisirQuotite(double jours) {
  TypeInfosBase* infos = Infos();
  // Written as !(jours >= 0) so that NaN is refused too; the 1e-9 lets 99 hours (4.125 days) pass
  // despite rounding.
  if (Consultation || infos == nullptr || !(jours >= 0) || jours > QuotiteMaximum + 1e-9) return false;
  const bool reussi = ReglageReussi(SetDureeQuotite(Contexte, *infos, jours));
  // Runs on a refusal by the setter as well, to bring the number and its text back to the stored
  // contribution.
  LireQuotite();
  if (reussi) Services.SignalerModification();
  return reussi;
}

void TPagePreferencesRessources::CocherDiscipline(bool coche) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  (void)SetAfficherDiscipline(Contexte, *infos, coche);  // a refusal shows the stored value again below
  AfficherDiscipline = infos->AfficherDiscipline() != 0;
  if (!EnConstruction) Services.RafraichirTitresGrilleZoom();
}

}  // namespace brevanor
