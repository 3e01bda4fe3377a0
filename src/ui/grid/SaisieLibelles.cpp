#include "ui/grid/SaisieLibelles.h"

#include <functional>
#include <optional>

#include "model/orders/OrdresParametres.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Conversion.h"
#include "platform/Texte.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {

TInfosLibelleHoraire::~TInfosLibelleHoraire() = default;
TInfosLibelleSequence::~TInfosLibelleSequence() = default;
TInfosLibelleHoraireSessionConseil::~TInfosLibelleHoraireSessionConseil() = default;

namespace {

// The label as the class the handler expects; another class raises the conversion error.
template <class T>
T& saisieLibelle(grille::TInfosLibelle* infos) {
  auto* l = dynamic_cast<T*>(infos);
  if (l == nullptr) throw platform::EConversionInvalide();
  return *l;
}

TNetBaseZoK* saisieBase() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? dynamic_cast<TNetBaseZoK*>(ctx->Base) : nullptr;
}

// Runs one settings order on the base (made current for the time of the order).
void saisieExecuterOrdre(TNetBaseZoK& base, const char* classe, const std::function<void(TOrdreParametre&)>& preparer) {
  TContexteApplication* contexte = base.Contexte();
  const TBaseCouranteTemporaire courante(contexte, base.GetNumero());
  TPossede<TOrdreParametre> ordre(CreerOrdreParametre(contexte, classe));
  if (ordre == nullptr) return;
  preparer(*ordre);
  // A refused order leaves the setting as it was: the title shows the stored value.
  Liberer(ordre->Executer());
}

const TypeInfosBase::TLibelleHoraire* saisieHoraire(const TypeInfosBase& infos, std::uint8_t bord, int place) {
  if (bord > 1 || place < 0) return nullptr;
  const auto& libelles = infos.LibellesHoraires[bord];
  return static_cast<std::size_t>(place) < libelles.size() ? &libelles[static_cast<std::size_t>(place)] : nullptr;
}

std::string saisieNomSequence(const TypeInfosBase& infos, int sequence) {
  return sequence >= 0 && static_cast<std::size_t>(sequence) < infos.Sequences.size()
             ? infos.Sequences[static_cast<std::size_t>(sequence)].Libelle
             : std::string();
}

// "hh:nn" with the program's time separator; empty for 0.
std::string saisieTexteHoraireSession(int minutes) {
  return minutes == 0 ? std::string() : FormaterHeure(minutes / 1440.0);
}

void saisieSignalerModification() {
  if (TContexteGrilles* ctx = ContexteGrilles()) ctx->GetShell().SignalerModification();
}

}  // namespace

void TSaisieDirecteLibelleHoraireSurGrille::DoubleClicLibelle(QWidget* aSender, const TRect& aRect,
                                                              grille::TInfosLibelle* aInfosLibelle, bool& aInvalidate) {
  aInvalidate = false;
  const TInfosLibelleHoraire& l = saisieLibelle<TInfosLibelleHoraire>(aInfosLibelle);
  auto* grille = dynamic_cast<TCustomGrille*>(aSender);
  TNetBaseZoK* base = saisieBase();
  if (grille == nullptr || base == nullptr) return;
  std::optional<int> stockee;
  if (const auto* h = saisieHoraire(base->Infos(), l.Bord, l.Place)) stockee = TCustomTime::TempsEnMinutes(h->Heure);
  int minutes = stockee.value_or(0);
  TRect r = aRect;
  if (r.Hauteur() < 20) {
    const int d = (20 - r.Hauteur()) / 2;
    r.Top -= d;
    r.Bottom += d;
  }
  if (!SaisirDuree(grille, r, true, false, false, 1, 0, 1439, minutes)) return;
  // An unchanged time runs no order: the base stays as it was.
  if (stockee.has_value() && stockee != minutes) {
    // Through the setter on the base made current for the time of the order; a refused order
    // leaves the time as it was: the title shows the stored value.
    const TBaseCouranteTemporaire courante(base->Contexte(), base->GetNumero());
    (void)SetHeurePlace(*base->Contexte(), base->Infos(), l.Bord, static_cast<std::uint32_t>(l.Place),
                        TCustomTime::MinutesEnTemps(minutes));
  }
  // The main window reads the base's state again (modified only when an order ran).
  saisieSignalerModification();
  const auto* h = saisieHoraire(base->Infos(), l.Bord, l.Place);
  grille->SetTitreLigne(l.Indice, QString::fromStdString(h ? platform::PremiersCaracteres(h->Libelle, 6) : std::string()));
  aInvalidate = true;
}

void TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle(QWidget* aSender, const TRect& aRect,
                                                               grille::TInfosLibelle* aInfosLibelle, bool& aInvalidate) {
  aInvalidate = false;
  const TInfosLibelleSequence& l = saisieLibelle<TInfosLibelleSequence>(aInfosLibelle);
  auto* grille = dynamic_cast<TCustomGrille*>(aSender);
  TNetBaseZoK* base = saisieBase();
  if (grille == nullptr || base == nullptr) return;
  const std::string stocke = platform::PremiersCaracteres(saisieNomSequence(base->Infos(), l.Sequence), 3);
  QString texte = QString::fromStdString(stocke);
  TypeToucheDeValidation finale = tvAucune;
  if (!EditerTexteDansRectangle(grille, 0, aRect, 3, true, false, false, ToucheRetour, finale, texte)) return;
  const std::string nom = platform::PremiersCaracteres(texte.toStdString(), 3);
  // An unchanged name runs no order: the base stays as it was.
  if (nom != stocke) {
    saisieExecuterOrdre(*base, "TOrdreModifierStrSequence", [&](TOrdreParametre& o) {
      o.SetChaine(1, nom);
      o.SetCardinal(2, static_cast<std::uint32_t>(l.Sequence));
    });
  }
  saisieSignalerModification();
  grille->SetTitreLigne(l.Indice, QString::fromStdString(nom));
  aInvalidate = true;
}

void TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle(QWidget* aSender, const TRect& aRect,
                                                                            grille::TInfosLibelle* aInfosLibelle,
                                                                            bool& aInvalidate) {
  aInvalidate = false;
  const TInfosLibelleHoraireSessionConseil& l = saisieLibelle<TInfosLibelleHoraireSessionConseil>(aInfosLibelle);
  auto* grille = dynamic_cast<TCustomGrille*>(aSender);
  TContexteGrilles* ctx = ContexteGrilles();
  if (grille == nullptr || ctx == nullptr) return;
  IConseilsGrilles& conseils = ctx->GetConseils();
  int stockee = 0;
  // A session time that no longer exists opens no editor.
  if (!conseils.HoraireSession(l.Session, l.Place, l.Bord, stockee)) return;
  int minutes = stockee;
  if (!SaisirDuree(grille, aRect, true, false, false, 1, 0, 1439, minutes)) return;
  // An unchanged time runs no order, as for the hours of the grid.
  if (minutes != stockee) conseils.ModifierHoraireSession(l.Session, l.Place, l.Bord, minutes);
  ctx->GetShell().SignalerModification();
  int apres = minutes;
  if (!conseils.HoraireSession(l.Session, l.Place, l.Bord, apres)) apres = minutes;
  grille->SetTitreLigne(l.Indice, QString::fromStdString(saisieTexteHoraireSession(apres)));
  aInvalidate = true;
}

void InstallerSaisieLibelles(TCustomGrille* grille) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (grille == nullptr) return;
  const bool sequences = ctx != nullptr && ctx->GetPreferences().TravailEnSequences();
  grille->SurTitreLigneDblClickOnLibelle = sequences ? &TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle
                                                     : &TSaisieDirecteLibelleHoraireSurGrille::DoubleClicLibelle;
}

}  // namespace brevanor
