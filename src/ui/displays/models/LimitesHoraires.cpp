/*
 * Runs the time-limit panels on top of one working-time sheet, Fiche. Actualiser builds and fills
 * a new sheet for the resources shown, Choisir and CliquerUneDemiJourneeParJour put the user's
 * change into it and send it through Envoyer, and Textes turns its lists into words. A refill
 * asked during a send would destroy the sheet in use, so EnEnvoi makes Actualiser put that request
 * aside until the send is over.
 */
#include "ui/displays/models/LimitesHoraires.h"

#include <stdexcept>

#include "engine/placement/ContexteMoteur.h"
#include "kernel/Traduire.h"

namespace brevanor {

namespace {

using L = ListeLimitesHoraires;

std::string limitesTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// The shortened-day lists by tag: the mornings' count, their start, the afternoons' count,
// their end.
std::int32_t limitesTagJoursEcourtes(L liste) {
  // Gives 0 for JoursEcourtesMatin up to 3 for HeuresEcourteesApresMidi (6 - 3), which holds only
  // while these four enumerators stay consecutive and in this order.
  return static_cast<std::int32_t>(liste) - static_cast<std::int32_t>(L::JoursEcourtesMatin);
}

}  // namespace

TLimitesHoraires::TLimitesHoraires(TContexteApplication& contexte, IRessourcesTempsTravail& ressources)
    : Contexte(contexte), Ressources(ressources) {}

// During a send only the latest request is kept, each one replacing the one before. Otherwise the
// sheet is replaced whole, so references obtained from Liste don't survive this call.
void TLimitesHoraires::Actualiser(std::uint8_t genreAffichage, std::vector<TRessourceSelectionnee> selection) {
  if (EnEnvoi) {
    EnAttente = TRemplissage{genreAffichage, std::move(selection)};
    return;
  }
  const TGardeValeur<bool> rafraichissement(Etat.Rafraichissement, true);
  Fiche.reset();
  Fiche.emplace(Contexte, Ressources, genreAffichage, std::move(selection));
  Fiche->Afficher();
}

const TListeTempsTravail& TLimitesHoraires::Liste(ListeLimitesHoraires liste) const {
  return const_cast<TLimitesHoraires*>(this)->ListeModifiable(liste);
}

TListeTempsTravail& TLimitesHoraires::ListeModifiable(ListeLimitesHoraires liste) {
  if (!Fiche) throw std::logic_error("TLimitesHoraires: lists read before they were filled");
  TFicheJoursGarantis& f = *Fiche;
  switch (liste) {
    case L::MaxJournee: return f.Journee;
    case L::MaxMatin: return f.Matin;
    case L::MaxApresMidi: return f.Soir;
    case L::JoursEcourtesMatin: return f.JoursEcourtesMatin;
    case L::HeuresEcourteesMatin: return f.HeuresEcourteesMatin;
    case L::JoursEcourtesApresMidi: return f.JoursEcourtesApresMidi;
    case L::HeuresEcourteesApresMidi: return f.HeuresEcourteesApresMidi;
    case L::JourneesLibres: return f.Journees;
    case L::DemiJourneesLibres: return f.DemiJours;
    case L::MatinsTravailles: return f.MTravail;
    case L::ApresMidisTravailles: return f.AMTravail;
  }
  throw std::logic_error("TLimitesHoraires: no such list");
}

template <class F>
void TLimitesHoraires::Envoyer(F&& envoi) {
  {
    // The inner block ends the flag before the pending fill is looked at; with EnEnvoi still true,
    // Actualiser would only put the request aside again.
    const TGardeValeur<bool> enEnvoi(EnEnvoi, true);
    envoi(*Fiche);
  }
  if (EnAttente) {
    TRemplissage r = std::move(*EnAttente);
    EnAttente.reset();
    Actualiser(r.Genre, std::move(r.Selection));
  }
}

// An index outside the list, or a call before the first fill, is ignored. The sending methods take
// no index, so the new one must be in the sheet beforehand. Envoyer may replace the sheet and
// leave f and l dangling, so each case returns straight after it.
void TLimitesHoraires::Choisir(ListeLimitesHoraires liste, std::int32_t index) {
  if (!Fiche) return;
  TFicheJoursGarantis& f = *Fiche;
  TListeTempsTravail& l = ListeModifiable(liste);
  if (index < 0 || index >= l.Nombre()) return;
  switch (liste) {
    case L::MaxJournee:
      f.ChoisirJournee(index);  // the half-day lists capped by the new day maximum
      Envoyer([](TFicheJoursGarantis& g) { g.AppliquerMaxHoraire(); });
      return;
    case L::MaxMatin:
    case L::MaxApresMidi:
      l.Index = index;
      Envoyer([](TFicheJoursGarantis& g) { g.AppliquerMaxHoraire(); });
      return;
    case L::JoursEcourtesMatin:
    case L::HeuresEcourteesMatin:
    case L::JoursEcourtesApresMidi:
    case L::HeuresEcourteesApresMidi:
      l.Index = index;
      Envoyer([quoi = limitesTagJoursEcourtes(liste)](TFicheJoursGarantis& g) {
        g.AppliquerJoursEcourtes(quoi);
        // The hours lists enabled when their day list is and shows more than its first entry.
        g.ChoisirJoursEcourtesMatin(g.JoursEcourtesMatin.Index);
        g.ChoisirJoursEcourtesApresMidi(g.JoursEcourtesApresMidi.Index);
      });
      return;
    case L::JourneesLibres:
    case L::DemiJourneesLibres:
    case L::MatinsTravailles:
    case L::ApresMidisTravailles:
      l.Index = index;
      Envoyer([](TFicheJoursGarantis& g) { g.AppliquerPlagesLibres(); });
      return;
  }
}

void TLimitesHoraires::CliquerUneDemiJourneeParJour(EtatCaseTempsTravail etat) {
  if (!Fiche || Etat.Rafraichissement) return;
  // Stored before the grey test, so Case reports grey even though nothing is sent.
  Fiche->Case = etat;
  if (etat == EtatCaseTempsTravail::Grisee) return;
  Envoyer([](TFicheJoursGarantis& g) { g.AppliquerPlagesLibres(); });
}

// Liste throws when there is no sheet, so it must come before Fiche is dereferenced. Each entry
// gives one text at its own position: JourneesLibres with values -1, 0, 2 gives telQuel, "0", "2".
std::vector<std::string> TLimitesHoraires::Textes(ListeLimitesHoraires liste) const {
  const TListeTempsTravail& l = Liste(liste);
  const TFicheJoursGarantis& f = *Fiche;
  std::vector<std::string> textes;
  textes.reserve(l.Valeurs.size());
  const std::string telQuel = limitesTraduire("FicJoursGarantisTelQuel");
  for (std::int32_t i = 0; i < l.Nombre(); ++i) {
    const std::int32_t v = l.Valeurs[static_cast<std::size_t>(i)];
    switch (liste) {
      // The sheet writes the maxima itself, negative values included; continue goes on to the next
      // entry, past the code below that would add a second text.
      case L::MaxJournee:
      case L::MaxMatin:
      case L::MaxApresMidi: textes.push_back(f.TexteMaxHeures(i)); continue;
      default: break;
    }
    if (v < 0) {
      textes.push_back(telQuel);
      continue;
    }
    // Hour texts are found by the entry's position, not its value; a missing one becomes an empty
    // string so that positions stay aligned.
    const auto heure = [&](const std::vector<std::string>& h) {
      return static_cast<std::size_t>(i) < h.size() ? h[static_cast<std::size_t>(i)] : std::string();
    };
    switch (liste) {
      case L::HeuresEcourteesMatin: textes.push_back(heure(f.TextesHeuresMatin)); break;
      case L::HeuresEcourteesApresMidi: textes.push_back(heure(f.TextesHeuresApresMidi)); break;
      case L::MatinsTravailles:
      case L::ApresMidisTravailles:
        textes.push_back(v == TFicheJoursGarantis::SansMaximum ? limitesTraduire("FicMaxHrSans") : std::to_string(v));
        break;
      default: textes.push_back(std::to_string(v)); break;
    }
  }
  return textes;
}

// Answers before the first fill too, unlike Liste, which throws.
EtatCaseTempsTravail TLimitesHoraires::Case() const {
  return Fiche ? Fiche->Case : EtatCaseTempsTravail::NonCochee;
}
bool TLimitesHoraires::CaseActive() const { return Fiche && Fiche->CaseActive; }
bool TLimitesHoraires::CaseTroisEtats() const { return Fiche && Fiche->CaseTroisEtats; }

}  // namespace brevanor
