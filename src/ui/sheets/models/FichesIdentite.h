#pragma once
// What the person identity windows share without a window: the SMS consent button of a card,
// the activation of the SMS and letter sending on the phone and address panels (deferred once
// when the display composition has not made its mailing actions yet), the item a
// multi-selection list shows, and several orders sent as one step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// The SMS consent button: enabled only in an enabled window for a person with a mobile
// number, pressed when enabled and consenting; its hint.
enum class BulleSMSFiche : std::uint8_t { Impossible, Autorise, Interdit };
struct TEtatBoutonSMSFiche {
  bool Active = false, Enfonce = false;
  BulleSMSFiche Bulle = BulleSMSFiche::Impossible;
};
TEtatBoutonSMSFiche EtatBoutonSMSFiche(bool fenetreActive, bool avecPortable, bool accepte);

// What the card's sending shows. Without SMS nor letter action and on a first try, the
// activation is deferred (posted once, retried when the queue is reached, never again).
struct TEnvoisFiche {
  bool Differer = false, AvecSMS = false, AvecCourrier = false;
};
struct TConditionsEnvoisFiche {
  bool VieScolaire = false, GestionSMS = false, GestionCourrier = false;
  bool ActionSMS = false, ActionCourrier = false;
};
TEnvoisFiche DeciderEnvoisFiche(const TConditionsEnvoisFiche& c, bool relance);

// The item a multi-selection list shows: 0 ("Tel quel") when the selected persons differ,
// else the first item after it carrying the shared value, item 1 for a shared 0 or a value not
// in the list.
int ItemMultiSelection(const TListeGenre& items, bool differe, std::uint32_t valeur);

// What a display's title is built from: "%s - %s" with the person's name (Nombre 1), "%d %s -
// %s" with the number of persons and Mot (Nombre above 1), the display's name alone (Nombre 0).
struct TTitreAffichageFiche {
  std::string Texte, Mot;
  int Nombre = 0;
};

// The title of several persons: their number and the word (its leading blanks dropped: the
// kit's title puts its own blank between them).
TTitreAffichageFiche TitreAffichagePlusieurs(std::size_t nombre, std::string mot);

// The page shown when a display is hosted again: the remembered one when it names one of the
// pages, else the first.
int PageRestauree(int memorisee, int nombrePages);

// Several orders as one step: run in turn in one base transaction; the first refusal shows
// its own message (texteUnicite for a uniqueness refusal) and rolls everything back. False
// with no order.
bool EnvoyerEnTransaction(TNetBase* base, const TEnvoisCadre& envois, std::string_view texteUnicite);

}  // namespace brevanor
