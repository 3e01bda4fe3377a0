/*
 * Drives the half-board settings page: the services, the break that holds them, the days concerned
 * and the maxima. The free functions convert between places of the day and pixels of a band, from
 * an axis passed to them. A click or a released drag writes the settings inside Etape, then Lire
 * copies the stored values into the fields and Placer derives from those what is drawn. While a
 * drag lasts, only the display and PlacesGlissees change, and the release turns pixels back into
 * places. Creation has to run first, as it computes the axis that the other methods use. The
 * resource statistics wait for Destruction, through DemiPensionEnAttente.
 */
#include "ui/parameters/models/PageDemiPension.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "containers/ArraysValeurs.h"
#include "core/objects/Duree.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/DemiPension.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/parameters/models/PageMiJournee.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource pdpConfirmerAnnulation{
    "FicParametreEtablissementDemiPension_RS_ConfirmerAnnulationDemiPension",
    "La désactivation de la demi-pension entraîne la suppression de la personnalisation des jours où la "
    "demi-pension est gérée pour les classes et les professeurs.\nConfirmez-vous cette désactivation ?"};
// The two button values combine as bits (1 | 2 = 3), whereas the answer is compared with a code of
// its own, pdpReponseOui.
constexpr std::uint8_t pdpQuestion = 1, pdpOui = 1, pdpNon = 2;
constexpr std::int32_t pdpReponseOui = 6;
// 10:00 in minutes; an unreadable start time reads as 8 hours.

// Division rounded down, for pixels left of the band.
std::int32_t pdpDivBas(std::int32_t a, std::int32_t b) { return b <= 0 ? 0 : (a >= 0 ? a / b : -((-a + b - 1) / b)); }
// The nearest place boundary of a pixel offset.
std::int32_t pdpArrondi(std::int32_t v, std::int32_t w) { return pdpDivBas(v + w / 2, w); }

// Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so "é", two bytes
// long, counts for one. LibelleServiceDemiPension would otherwise overestimate the width of
// accented text.
std::size_t pdpCaracteres(const std::string& texte) {
  std::size_t n = 0;
  for (const unsigned char c : texte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A setter's answer: a refusal shown; false.
bool pdpReussi(TContexteApplication& contexte, const TResultatReglage& r) {
  if (ReglageReussi(r)) return true;
  (void)AfficherMessageDonnees(&contexte, r->Message());
  return false;
}
// A procedure's answer, its result freed.
bool pdpProcedure(TContexteApplication& contexte, bool fait, TResultatParCode* r) {
  if (!fait) (void)AfficherMessageDonnees(&contexte, r != nullptr ? r->Message() : std::string());
  // Comes after the message, which is read from this same object.
  Liberer(r);
  return fait;
}

// The teachers (the empty one and the not-designated one left out) and the classes (the
// no-class article left out: their orders refuse those records) that pass the filter.
using TFiltreJours = std::function<bool(std::uint8_t jours)>;
std::vector<std::uint32_t> pdpProfesseurs(TNetBase* base, const TFiltreJours& filtre) {
  std::vector<std::uint32_t> liste;
  (void)TAccesProfesseurs::PourChaque(base, 1, [&](std::uint32_t n) {
    TypeProfesseur p;
    if (TAccesProfesseurs::LireArticle(base, n, p) && !TAccesProfesseurs::EstVideArticle(p) &&
        !TAccesProfesseurs::EstNonDesigne(p) && filtre(p.JoursConcernesDemiPension))
      liste.push_back(n);
    return false;
  });
  return liste;
}
std::vector<std::uint32_t> pdpClasses(TNetBase* base, const TFiltreJours& filtre) {
  return TAccesClasses::ClassesSelon(
      base, [&](const TypeClasse& c) { return !TAccesClasses::EstVideArticle(c) && filtre(c.JoursConcernesDemiPension); });
}
// The school's days are captured by value, so the filter stays valid once this function has
// returned.
TFiltreJours pdpDifferents(std::uint8_t ecole) {
  return [ecole](std::uint8_t jours) { return jours != ecole; };
}
bool pdpTous(std::uint8_t) { return true; }
// The numbers are copied into a table held by TPossede, because the procedures for classes take
// this type and not a vector.
TPossede<TArrayOfNumero> pdpTableau(const std::vector<std::uint32_t>& numeros) {
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  return tableau;
}

}  // namespace

// ---- The axis

TAxeDemiPension CalculerAxeDemiPension(const TypeInfosBase& infos, std::int32_t F, std::int32_t L,
                                       std::int32_t largeurBande) {
  TAxeDemiPension a;
  // At least 1, so that a sequence with no step still gives a usable axis.
  a.P = static_cast<std::int32_t>(std::max<std::uint32_t>(infos.PasParSequence(), 1));
  a.S = static_cast<std::int32_t>(infos.SequencesParJour());
  a.N = infos.PasParJour;
  a.L = L;
  a.LP = L * a.P;
  a.F = F;
  // The band shows L sequences from place F, or the whole day when the day is no longer than that.
  // With P = 2, L = 6 and S = 10 it holds 12 places.
  if (L < a.S) {
    a.Heures = L;
    a.Places = L * a.P;
  } else {
    a.Heures = a.S;
    a.Places = a.N;
  }
  // Whole pixels only: a band of 250 pixels for 12 places gives W = 20 and leaves 10 pixels unused
  // on the right. W is 0 when there are no places, and the functions that divide by it test for
  // this.
  a.W = a.Places > 0 ? largeurBande / a.Places : 0;
  return a;
}

// The cursor's mark lies 3 pixels inside its right edge, and it is the mark that sits on the
// boundary. FinMatineeDepuisCurseur undoes the same offset, so the two must change together.
std::int32_t GaucheCurseurFinMatinee(const TAxeDemiPension& a, std::int32_t m) {
  return a.X(m) - LargeurCurseurDemiPension + 3;
}
std::int32_t GaucheCurseurDebutApresMidi(const TAxeDemiPension& a, std::int32_t debut) { return a.X(debut); }

// Keeps the mark at least one pixel inside the band and one place before the second cursor: with W
// = 20 and that cursor at 200, the mark stops at 180. If the two limits cross, the left one wins.
std::int32_t BornerCurseurFinMatinee(const TAxeDemiPension& a, std::int32_t gauche, std::int32_t gaucheCurseur2) {
  const std::int32_t bas = a.Gauche - LargeurCurseurDemiPension + 4;
  const std::int32_t haut = gaucheCurseur2 - LargeurCurseurDemiPension - a.W + 3;
  return std::max(bas, std::min(gauche, haut));
}
// The mirror of the previous bound: at least one place after the first cursor's mark and 4 pixels
// before the band's right end. Here the right limit wins if the two cross.
std::int32_t BornerCurseurDebutApresMidi(const TAxeDemiPension& a, std::int32_t gauche, std::int32_t gaucheCurseur1) {
  const std::int32_t bas = gaucheCurseur1 + LargeurCurseurDemiPension + a.W - 3;
  const std::int32_t haut = a.Droite() - 4;
  return std::min(haut, std::max(gauche, bas));
}

std::int32_t FinMatineeDepuisCurseur(const TAxeDemiPension& a, std::int32_t gaucheCurseur1) {
  const std::int32_t marque = gaucheCurseur1 + LargeurCurseurDemiPension - 3;
  if (marque <= a.Gauche || a.W <= 0) return a.F;
  // Rounds to the nearest boundary: with W = 20, an offset of 29 pixels gives F + 1 and one of 30
  // gives F + 2.
  return a.F + pdpArrondi(marque - a.Gauche, a.W);
}
std::int32_t DebutApresMidiDepuisCurseur(const TAxeDemiPension& a, std::int32_t gaucheCurseur2) {
  if (a.W <= 0) return a.F;
  // A cursor left of the band gives a negative count, brought back to 0 so that the result is
  // never before F.
  return a.F + std::max(pdpArrondi(gaucheCurseur2 - a.Gauche, a.W), 0);
}

// One pixel stays free at each boundary, which separates adjoining services: three places of 20
// pixels give a bar 59 wide. PlacesDeBarre relies on this +1 and -1 to find the places again.
TBarreService BarreDuService(const TAxeDemiPension& a, std::int32_t debut, std::int32_t fin) {
  return {a.X(debut) + 1, (fin - debut) * a.W - 1};
}

// Snaps the dragged edge to the grid, then reads both places from the snapped bar. A bar starting
// 41 pixels into the band with W = 20 and its right edge dragged to a width of 52 becomes 59 wide:
// places F + 2 to F + 5.
TPlacesService PlacesDeBarre(const TAxeDemiPension& a, const TBarreService& barre, bool bordDroit) {
  const std::int32_t w = a.W;
  if (w <= 0) return {a.F, a.F + 1};
  std::int32_t gauche = barre.Gauche, largeur = barre.Largeur;
  if (bordDroit) {
    // The left edge is already on the grid, so only the width is rounded; the 2 extra pixels make
    // up for the one missing from a bar's width and tip the rounding slightly upwards.
    largeur = w * ((largeur + w / 2 + 2) / w) - 1;
  } else {
    // The right edge is taken before the left one is snapped, as the new width is measured from
    // the snapped left to that fixed right.
    const std::int32_t droite = barre.Gauche + barre.Largeur;
    gauche = a.Gauche + pdpArrondi(barre.Gauche - 1 - a.Gauche, w) * w + 1;
    largeur = pdpArrondi(droite - gauche + 1, w) * w - 1;
  }
  // A bar squeezed to nothing still covers one place.
  largeur = std::max(largeur, w - 1);
  return {pdpDivBas(gauche - a.Gauche, w) + a.F, pdpDivBas(largeur + gauche - a.Gauche + 1, w) + a.F};
}

// Here x counts from the bar's own left: a bar 59 wide reacts on 0 to 4 and on 54 to 58.
bool ZoneRedimensionBarre(const TBarreService& barre, std::int32_t x) {
  return (x >= 0 && x < 5) || (x >= barre.Largeur - 5 && x < barre.Largeur);
}

std::string LibelleServiceDemiPension(std::uint32_t service, std::int32_t largeur, std::int32_t w,
                                      std::int32_t taillePolice) {
  const std::string numero = std::to_string(service + 1);
  // A bar of a single place has room for the number only.
  if (largeur <= w - 1) return numero;
  std::string texte = service == 0 ? TraduireOuCle("FicEtat1er") : numero + TraduireOuCle("FicEtatEme");
  const std::string complet = texte + " " + TraduireOuCle("FicEtatServiceDemipension");
  // The width is an estimate, one font size per character plus 2 pixels: 20 characters at size 8
  // need 162. When the full text does not fit, the ordinal alone is kept without being measured.
  if (static_cast<std::int32_t>(pdpCaracteres(complet)) * taillePolice + 2 <= largeur) texte = complet;
  return texte;
}

std::string EnteteDemiPension(bool active, std::uint32_t servicesActifs) {
  // With half-board off the count is ignored, even though the services may still be marked as in
  // use.
  if (!active || servicesActifs == 0) return TraduireOuCle("FicEtatStrDemiPension");
  return std::to_string(servicesActifs) + " " +
         TraduireOuCle(servicesActifs > 1 ? "FicEtatNBDemisPensionActives" : "FicEtatNBDemiPensionActivee");
}

// ---- The page

TModelePageDemiPension::TModelePageDemiPension(TContexteApplication& application, TContexteParametres& contexte,
                                               IServicesFenetreParametres& fenetre, IServicesPageDemiPension& services,
                                               bool consultation)
    : Consultation(consultation), Application(application), Contexte(contexte), Fenetre(fenetre),
      ServicesPage(services) {}

// Asked for again by each method that needs it instead of being stored; the callers test it for
// null before use.
TypeInfosBase* TModelePageDemiPension::Infos() const { return InfosBases(Application, -1); }

void TModelePageDemiPension::Creation(std::int32_t largeurBande) {
  if (const TypeInfosBase* infos = Infos()) {
    Axe = CalculerAxeDemiPension(*infos, CalculerPremiereFinMatinee(Application, true), SequencesDansSixHeures(Application),
                                 largeurBande);
  }
  // Stays false until Actualiser has read, adjusted and placed everything.
  Contexte.DemiPensionPrete = false;
  Modifie = false;
  Actualiser();
}

void TModelePageDemiPension::Destruction() {
  // Does once, on leaving, the statistics refresh that the changes made on the page put off; the
  // call also clears the pending mark.
  if (Contexte.DemiPensionEnAttente) SignalerChangementDemiPension(true);
  if (Modifie) ServicesPage.RecalculerViolationsSiUtiles();
}

void TModelePageDemiPension::Lire() {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  const TBlocDemiPension& dp = infos->DemiPension;
  Active = DemiPensionActive(dp);
  Maxima = MaximaActifs(dp);
  Equilibrer = infos->EquilibrerServices() != 0;
  // The namespace is spelled out because the field of the same name hides the function inside the
  // class.
  FinMatinee = brevanor::FinMatinee(dp);
  DebutApresMidi = brevanor::DebutApresMidi(dp);
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    TServiceAffiche& v = Services[s];
    v.Debut = DebutServiceDemiPension(dp, s);
    v.Fin = FinServiceDemiPension(dp, s);
    v.Effectif = EffectifMaxServiceDemiPension(dp, s);
    v.Actif = ServiceDemiPensionActif(dp, s);
  }
  Jours.clear();
  // Seven at most, so that the shift by the day's index in CliquerJour fits in a byte.
  const std::uint32_t jours = std::min<std::uint32_t>(GrilleCourante(Application).NombreJours, 7);
  for (std::uint32_t i = 0; i < jours; ++i)
    Jours.push_back({TJoursOuvres::NomJour(Application, TJoursOuvres::JourOuvreNumero(Application, -1, i), true),
                     JourConcerneParDemiPension(*infos, i)});
}

void TModelePageDemiPension::Placer() {
  std::uint32_t actifs = 0;
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    TServiceAffiche& v = Services[s];
    // A service can stay marked as in use while half-board is off; it is then neither coloured nor
    // open to dragging.
    v.Colore = Active && v.Actif;
    v.EffectifActif = v.Colore && Maxima && !Consultation;
    v.Barre = BarreDuService(Axe, v.Debut, v.Fin);
    // Needs the bar computed just before, as the label depends on its width.
    v.Libelle = LibelleServiceDemiPension(s, v.Barre.Largeur, Axe.W);
    if (v.Actif) ++actifs;
  }
  GaucheCurseur1 = GaucheCurseurFinMatinee(Axe, FinMatinee);
  GaucheCurseur2 = GaucheCurseurDebutApresMidi(Axe, DebutApresMidi);
  JoursActifs = RepartitionActive = Active && !Consultation;
  EquilibrerVisible = !Maxima;
  Entete = EnteteDemiPension(Active, actifs);
  // Drops the preview of an earlier drag, so that releasing a cursor that has not moved rewrites
  // no service.
  PlacesGlissees.clear();
}

// The order matters: the break is adjusted from the values just read, and placing comes last so
// that it draws the adjusted ones.
void TModelePageDemiPension::Actualiser() {
  Lire();
  AjusterMiJourneeAuxServices();
  Placer();
  Contexte.DemiPensionPrete = true;
}

void TModelePageDemiPension::AjusterMiJourneeAuxServices() {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  // Nothing to do when the break already holds all the services. If the morning ends at place 8
  // and the first service starts at 7, the minimum is 7, not 8, and the break is adjusted.
  if (std::min(FinMatinee, PremierDebutServices(Application)) == FinMatinee &&
      std::max(DebutApresMidi, DerniereFinServices(Application)) == DebutApresMidi)
    return;
  (void)Etape([&] { return pdpReussi(Application, brevanor::AjusterMiJourneeAuxServices(Application)); });
  Lire();
}

void TModelePageDemiPension::SignalerChangementDemiPension(bool statistiques) {
  // The occupation is recalculated only when half-board is on and either the maxima or the
  // balancing make use of it.
  if (Active && (Maxima || Equilibrer)) Fenetre.CalculerOccupationDemiPension();
  Contexte.CalendrierModifie = 1;
  ServicesPage.RafraichirGrilles();
  // False after an ordinary change: the pending mark is then left for Destruction to deal with.
  if (statistiques) {
    ServicesPage.ReinitialiserStatistiquesRessources();
    Contexte.DemiPensionEnAttente = false;
  }
}

void TModelePageDemiPension::ApresChangement() {
  Contexte.DemiPensionEnAttente = true;
  Modifie = true;
  SignalerChangementDemiPension(false);
}

// Runs a group of writes as one transaction and tells whether it succeeded. After a failure the
// fields are read back, which undoes on screen what the work or a drag had changed in them;
// callers need not restore them.
bool TModelePageDemiPension::Etape(const std::function<bool()>& travail) {
  const bool fait = EssayerDansTransaction(Application.BaseCourante(), travail);
  if (!fait) {
    Lire();
    Placer();
  }
  return fait;
}

// Asked only when some teacher or class has days of its own.
bool TModelePageDemiPension::Desactiver() {
  // Changes nothing itself: true means that the caller may go ahead, either because there is
  // nothing to lose or because the user agreed.
  TNetBase* base = Application.BaseCourante();
  const std::uint8_t jours = TAccesClasses::JoursDemiPensionDeBase(base);
  if (pdpProfesseurs(base, pdpDifferents(jours)).empty() && pdpClasses(base, pdpDifferents(jours)).empty()) return true;
  return AfficherMessageDonnees(&Application, TexteRessource(pdpConfirmerAnnulation), pdpQuestion, pdpOui | pdpNon) ==
         pdpReponseOui;
}

// Within the step: half-board on, service 1 in use, every teacher and class back on the
// school's days.
bool TModelePageDemiPension::Activer() {
  // Stops at the first refusal, and its false makes the whole of the caller's step fail.
  TypeInfosBase* infos = Infos();
  TNetBase* base = Application.BaseCourante();
  if (infos == nullptr || base == nullptr) return false;
  if (!pdpReussi(Application, SetDemiPensionActive(Application, *infos, true))) return false;
  // Maxima is the field as last read, unless the caller has changed it: BasculerService clears it
  // beforehand so that this line is skipped.
  if (Maxima && !pdpReussi(Application, SetMaximaActifs(Application, *infos, true))) return false;
  if (!pdpReussi(Application, SetServiceDemiPensionActif(Application, *infos, 0, true))) return false;
  const std::uint8_t jours = TAccesClasses::JoursDemiPensionDeBase(base);
  if (const std::vector<std::uint32_t> p = pdpProfesseurs(base, pdpDifferents(jours)); !p.empty()) {
    TResultatParCode* r = nullptr;
    if (!pdpProcedure(Application, ModifierJoursConcernesDemiPensionTableauProfesseurs(base, p, jours, &r), r))
      return false;
  }
  if (const std::vector<std::uint32_t> c = pdpClasses(base, pdpDifferents(jours)); !c.empty()) {
    TResultatParCode* r = nullptr;
    auto tableau = pdpTableau(c);
    if (!pdpProcedure(Application,
                      ModifierJoursConcernesDemiPensionTableauClasses(TAccesClasses::Table(base), *tableau, jours, &r),
                      r))
      return false;
  }
  return true;
}

// Returns the state really in force, which the box should show: it differs from the one asked for
// when the user declines or a setter refuses.
bool TModelePageDemiPension::CliquerDemiPension(bool coche) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation) return Active;
  Modifie = Active != coche;
  if (coche == Active) return Active;
  bool fait = false;
  if (coche) {
    fait = Etape([&] { return Activer(); });
  } else if (Desactiver()) {
    fait = Etape([&] { return pdpReussi(Application, SetDemiPensionActive(Application, *infos, false)); });
  }
  // Also reached when the user declined, in which case no step has run and nothing has been read
  // back yet.
  if (!fait) {
    Lire();
    Placer();
    return Active;
  }
  Actualiser();
  Contexte.DemiPensionEnAttente = true;
  Fenetre.ActualiserAffichages(0, 0, 0, 0);
  SignalerChangementDemiPension(false);
  return Active;
}

// The services in use form an unbroken run from the first. Turning one off turns off those after
// it, and one can be turned on only if the one before it is on: with 0, 1 and 2 in use, a click on
// 1 leaves only 0, and a click on 3 would first have needed 2.
void TModelePageDemiPension::BasculerService(std::uint32_t k) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation || k >= NombreServicesDemiPension) return;
  // While half-board is off no service counts as on, whatever its own mark says; a click on
  // service 0 then turns half-board on.
  const auto enService = [&](std::uint32_t s) { return Active && Services[s].Actif; };
  const auto eteindre = [&](std::uint32_t depuis) {
    for (std::uint32_t s = depuis; s < NombreServicesDemiPension; ++s)
      if (!pdpReussi(Application, SetServiceDemiPensionActif(Application, *infos, s, false))) return false;
    return true;
  };
  bool fait = false;
  if (enService(k)) {
    if (k == 0) {
      // Half-board and the maxima off with all four services, through the box's confirmation.
      if (!Desactiver()) return;
      fait = Etape([&] {
        return pdpReussi(Application, SetDemiPensionActive(Application, *infos, false)) &&
               pdpReussi(Application, SetMaximaActifs(Application, *infos, false)) && eteindre(0);
      });
    } else {
      fait = Etape([&] { return eteindre(k); });
    }
  } else if (k == 0) {
    fait = Etape([&] {
      // Cleared before Activer, which would otherwise switch the maxima on again. If the step
      // fails, Etape reads the stored value back.
      Maxima = false;
      return pdpReussi(Application, SetMaximaActifs(Application, *infos, false)) && Activer();
    });
  } else if (enService(k - 1)) {
    fait = Etape([&] { return pdpReussi(Application, SetServiceDemiPensionActif(Application, *infos, k, true)); });
  } else {
    return;
  }
  // No reading back is needed here, since Etape has already done it.
  if (!fait) return;
  Actualiser();
  // Only a click on service 0 switches half-board itself, so only then are the window's displays
  // refreshed, as in CliquerDemiPension.
  if (k == 0) Fenetre.ActualiserAffichages(0, 0, 0, 0);
  ApresChangement();
}

void TModelePageDemiPension::CliquerRepartition(bool coche) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation) return;
  // The maxima cannot be switched on while half-board is off: the tick is then written as false.
  if (Etape([&] { return pdpReussi(Application, SetMaximaActifs(Application, *infos, coche && Active)); })) {
    Lire();
    Placer();
    SignalerChangementDemiPension(false);
  }
}

void TModelePageDemiPension::CliquerEquilibrer(bool coche) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation) return;
  (void)Etape([&] { return pdpReussi(Application, SetEquilibrerServices(Application, *infos, coche)); });
  // Read back whatever the outcome, so that the box shows the stored value and not the click.
  Lire();
  Placer();
}

void TModelePageDemiPension::SaisirEffectif(std::uint32_t service, double valeur) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation || service >= NombreServicesDemiPension) return;
  // NaN and the infinities become 0, as std::clamp would let NaN through and std::lround has no
  // defined result for it. A finite value is clamped first and then rounded, halves away from
  // zero: -3 gives 0, and 2.5 gives 3 if the bound allows it.
  const double borne = std::isfinite(valeur) ? std::clamp(valeur, 0.0, double{EffectifMaxDemiPensionBorne}) : 0.0;
  const auto effectif = static_cast<std::int32_t>(std::lround(borne));
  if (Etape([&] {
        return pdpReussi(Application, SetEffectifMaxServiceDemiPension(Application, *infos, service, effectif));
      })) {
    Lire();
    Placer();
    SignalerChangementDemiPension(false);
  }
}

void TModelePageDemiPension::CliquerJour(std::uint32_t jour, bool coche) {
  TypeInfosBase* infos = Infos();
  TNetBase* base = Application.BaseCourante();
  if (infos == nullptr || base == nullptr || Consultation || jour >= Jours.size()) return;
  (void)Etape([&] {
    if (!pdpReussi(Application, SetJourConcerneParDemiPension(Application, *infos, jour, coche))) return false;
    // Ticking a day changes the school's setting alone; unticking also takes the day away from the
    // classes and teachers, in the same step.
    if (coche) return true;
    // One bit per day, counted from 0: day 2 gives 4.
    const auto bit = static_cast<std::uint8_t>(1u << jour);
    if (const std::vector<std::uint32_t> classes = pdpClasses(base, &pdpTous); !classes.empty()) {
      TResultatParCode* r = nullptr;
      auto tableau = pdpTableau(classes);
      if (!pdpProcedure(Application,
                        AjouterOuRetirerJoursDemiPensionTableauClasses(TAccesClasses::Table(base), *tableau, bit, false,
                                                                       &r),
                        r))
        return false;
    }
    if (const std::vector<std::uint32_t> professeurs = pdpProfesseurs(base, &pdpTous); !professeurs.empty()) {
      TResultatParCode* r = nullptr;
      if (!pdpProcedure(Application,
                        AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(base, professeurs, bit,
                                                                                             false, &r),
                        r))
        return false;
    }
    return true;
  });
  Fenetre.ActualiserAffichages(0, 0, 0, 0);
  Lire();
  Placer();
}

// ---- Drags

bool TModelePageDemiPension::EnfoncerService(std::uint32_t service, std::int32_t x) {
  if (Consultation || service >= NombreServicesDemiPension || !Services[service].Colore) return false;
  if (!ZoneRedimensionBarre(Services[service].Barre, x)) return false;
  ServiceGlisse = static_cast<std::int32_t>(service);
  // Past the zone test, x is either 0 to 4 or within the last five pixels, so anything above 4 is
  // the right edge. On a very narrow bar the left edge wins.
  BordDroitGlisse = x > 4;
  return true;
}

// Follows the mouse pixel by pixel without snapping or writing anything; the rounding to places is
// left to LacherService.
void TModelePageDemiPension::DeplacerService(std::int32_t xPage) {
  if (ServiceGlisse < 0) return;
  TServiceAffiche& v = Services[static_cast<std::size_t>(ServiceGlisse)];
  TBarreService& b = v.Barre;
  if (BordDroitGlisse) {
    // The right edge stops at the second cursor, and the bar keeps the width of at least one
    // place.
    b.Largeur = std::max(Axe.W, std::min(xPage - b.Gauche, GaucheCurseur2 - b.Gauche));
  } else {
    // Saved before the left edge moves, so that the right edge stays still. The left edge stops at
    // the right side of the first cursor.
    const std::int32_t droite = b.Gauche + b.Largeur;
    b.Gauche = std::max(GaucheCurseur1 + LargeurCurseurDemiPension, std::min(xPage, droite - (Axe.W - 1)));
    b.Largeur = droite - b.Gauche;
  }
  v.Libelle = LibelleServiceDemiPension(static_cast<std::uint32_t>(ServiceGlisse), b.Largeur, Axe.W);
}

void TModelePageDemiPension::LacherService() {
  if (ServiceGlisse < 0) return;
  const auto s = static_cast<std::uint32_t>(ServiceGlisse);
  // Cleared before anything can return, so that the drag is over whatever happens next.
  ServiceGlisse = -1;
  TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  TPlacesService p = PlacesDeBarre(Axe, Services[s].Barre, BordDroitGlisse);
  // Within the break, one place at least.
  p.Debut = std::clamp(p.Debut, FinMatinee, DebutApresMidi - 1);
  // Uses the start already clamped: in a break from 8 to 12, a bar read as 12 to 13 becomes 11 to
  // 12. Since std::clamp needs ordered bounds, the break must span at least one place.
  p.Fin = std::clamp(p.Fin, p.Debut + 1, DebutApresMidi);
  const bool fait = Etape([&] {
    return pdpReussi(Application, SetDebutServiceDemiPension(Application, *infos, s, p.Debut)) &&
           pdpReussi(Application, SetFinServiceDemiPension(Application, *infos, s, p.Fin));
  });
  // Needed on success too: it brings the bar from its dragged pixels to the exact places stored.
  Lire();
  Placer();
  if (!fait) return;
  ApresChangement();
}

void TModelePageDemiPension::DeplacerCurseurFinMatinee(std::int32_t gauche) {
  GaucheCurseur1 = BornerCurseurFinMatinee(Axe, gauche, GaucheCurseur2);
  const std::int32_t m = FinMatineeDepuisCurseur(Axe, GaucheCurseur1);
  PlacesGlissees.assign(NombreServicesDemiPension, {});
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    // Debut and Fin keep the stored places and only the bar moves, so dragging the cursor back
    // brings the service back to where it was.
    TServiceAffiche& v = Services[s];
    TPlacesService p{v.Debut, v.Fin};
    if (p.Debut < m) {
      // The start is pushed to the new end of the morning, and the end follows only if less than
      // one place would remain. A service from 8 to 10 becomes 9 to 10 for a limit of 9, and 11 to
      // 12 for 11 if the afternoon starts no earlier than 12.
      p.Debut = m;
      p.Fin = std::min(std::max(p.Fin, p.Debut + 1), DebutApresMidi);
    }
    PlacesGlissees[s] = p;
    v.Barre = BarreDuService(Axe, p.Debut, p.Fin);
    v.Libelle = LibelleServiceDemiPension(s, v.Barre.Largeur, Axe.W);
  }
}

void TModelePageDemiPension::DeplacerCurseurDebutApresMidi(std::int32_t gauche) {
  GaucheCurseur2 = BornerCurseurDebutApresMidi(Axe, gauche, GaucheCurseur1);
  const std::int32_t a = DebutApresMidiDepuisCurseur(Axe, GaucheCurseur2);
  PlacesGlissees.assign(NombreServicesDemiPension, {});
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    TServiceAffiche& v = Services[s];
    TPlacesService p{v.Debut, v.Fin};
    if (p.Fin > a) {
      // Same rule from the other side: a service from 10 to 13 becomes 10 to 12 for a limit of 12,
      // and 9 to 10 for 10 if the morning ends by 9.
      p.Fin = a;
      p.Debut = std::max(std::min(p.Debut, p.Fin - 1), FinMatinee);
    }
    PlacesGlissees[s] = p;
    v.Barre = BarreDuService(Axe, p.Debut, p.Fin);
    v.Libelle = LibelleServiceDemiPension(s, v.Barre.Largeur, Axe.W);
  }
}

void TModelePageDemiPension::LacherCurseurFinMatinee() {
  // Only the limit to write differs between the two cursors; its place is worked out from the
  // cursor's position when the step runs.
  LacherCurseur([&](TypeInfosBase& infos) {
    return SetFinMatinee(Application, infos, FinMatineeDepuisCurseur(Axe, GaucheCurseur1));
  });
}

void TModelePageDemiPension::LacherCurseurDebutApresMidi() {
  LacherCurseur([&](TypeInfosBase& infos) {
    return SetDebutApresMidi(Application, infos, DebutApresMidiDepuisCurseur(Axe, GaucheCurseur2));
  });
}

void TModelePageDemiPension::LacherCurseur(const std::function<TResultatReglage(TypeInfosBase&)>& borne) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation) return;
  // A copy, because Placer empties PlacesGlissees. It is empty if the cursor never moved, and then
  // only the limit is written.
  const std::vector<TPlacesService> places = PlacesGlissees;
  const bool fait = Etape([&] {
    if (!pdpReussi(Application, borne(*infos))) return false;
    // Each previewed service is written, moved or not, in the same step as the limit, so a refusal
    // of any one makes the whole release fail.
    for (std::uint32_t s = 0; s < places.size(); ++s)
      if (!pdpReussi(Application, SetDebutServiceDemiPension(Application, *infos, s, places[s].Debut)) ||
          !pdpReussi(Application, SetFinServiceDemiPension(Application, *infos, s, places[s].Fin)))
        return false;
    return true;
  });
  Lire();
  Placer();
  if (!fait) return;
  ApresChangement();
}

}  // namespace brevanor
