/*
 * Applies the label dialog's entries to the sheet and label settings of a TImpressionEtiquettes
 * and keeps counts and sizes in step with the page. Label sizes and rooms are in tenths of a
 * millimetre, margins and gutters in centimetres, and typed values in millimetres. A typed count
 * is kept and the size refitted, a typed size is kept and the count refitted, while a margin or
 * gutter that does not fit is put back. Valider checks the sizes and, when there are recipients,
 * goes on to Imprimer, which builds the resource table and runs the report. Ouvrir comes first,
 * since it loads the options that Fermer stores at the end.
 */
#include "print/timetables/models/ModeleImpressionEtiquette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/timetables/EtiquettesImp.h"
#include "print/timetables/GenresRessourcesImp.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_TotalUneEtiquette{"FicImpressionEtiquette_RS_TotalUneEtiquette",
                                                  "soit une seule étiquette"};
constexpr TChaineDeRessource RS_TotalEtiquettes{"FicImpressionEtiquette_RS_TotalEtiquettes_D",
                                                "soit un total de %d étiquettes"};
constexpr TChaineDeRessource RS_ValeurLimiteAtteinte{"FicImpressionEtiquette_RS_ValeurLimiteAtteinte",
                                                     "Valeur limite atteinte !"};
// The minimum is passed as text, hence %s rather than %d; the height text below works the same
// way.
constexpr TChaineDeRessource RS_LargeurMinimale{"FicImpressionEtiquette_RS_LargeurMinimaleEtiquette",
                                                "La largeur minimale d'une étiquette ne peut être inférieure à %s mm."};
constexpr TChaineDeRessource RS_HauteurMinimale{"FicImpressionEtiquette_RS_HauteurMinimaleEtiquette",
                                                "La hauteur minimale d'une étiquette ne peut être inférieure à %s mm."};
constexpr TChaineDeRessource RS_ModificationImpossible{"FicImpressionEtiquette_RS_ModificationTailleImpossible",
                                                       "Modification impossible !"};
// SaisirMarge joins the three margin texts with line breaks into one message, and SaisirGouttiere
// does the same with the gutter texts below.
constexpr TChaineDeRessource RS_Marge1{
    "FicImpressionEtiquette_RS_TailleInvalideMarge1",
    "La marge saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, vous devez : "};
constexpr TChaineDeRessource RS_Marge2{"FicImpressionEtiquette_RS_TailleInvalideMarge2",
                                       "  - définir une marge plus petite,"};
constexpr TChaineDeRessource RS_Marge3{"FicImpressionEtiquette_RS_TailleInvalideMarge3",
                                       "  - ou réduire le nombre d'étiquettes et/ou leur taille."};
constexpr TChaineDeRessource RS_Gouttiere1{
    "FicImpressionEtiquette_RS_TailleInvalideGouttiere1",
    "La gouttière saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, vous devez : "};
constexpr TChaineDeRessource RS_Gouttiere2{"FicImpressionEtiquette_RS_TailleInvalideGouttiere2",
                                           "  - définir une gouttière plus petite,"};
constexpr TChaineDeRessource RS_Gouttiere3{"FicImpressionEtiquette_RS_TailleInvalideGouttiere3",
                                           "  - ou réduire le nombre d'étiquettes et/ou leur taille."};
constexpr TChaineDeRessource RS_ValeurImpossible{"FicImpressionEtiquette_RS_ModificationValeurImpossible",
                                                 "Valeur impossible !"};
// The first %s takes the minimum and the second the room, in the order SaisirTaille passes them.
constexpr TChaineDeRessource RS_LargeurEntre{
    "FicImpressionEtiquette_RS_LargeurEtiquetteCompriseEntre",
    "En tenant compte des marges et gouttières définies, la largeur d'une étiquette doit être comprise en %s et %s mm."};
constexpr TChaineDeRessource RS_HauteurEntre{
    "FicImpressionEtiquette_RS_HauteurEtiquetteCompriseEntre",
    "En tenant compte des marges et gouttières définies, la hauteur d'une étiquette doit être comprise en %s et %s mm."};
constexpr TChaineDeRessource RS_TitreInadequationImp{"FicImpressionEtiquette_RS_TitreInadequationTaillesImp",
                                                     "Impression impossible !"};
// Same French wording as RS_CorpsInadequation but under its own key: Valider uses this one when
// printing and the other when configuring.
constexpr TChaineDeRessource RS_CorpsInadequationImp{
    "FicImpressionEtiquette_RS_Corps1InadequationTaillesImp",
    "Les tailles définies ne sont pas en adéquation. Il est impératif de les redéfinir pour imprimer vos planches "
    "d'étiquettes."};
constexpr TChaineDeRessource RS_TitreInadequation{"FicImpressionEtiquette_RS_TitreInadequationTailles",
                                                  "Validation impossible !"};
constexpr TChaineDeRessource RS_CorpsInadequation{
    "FicImpressionEtiquette_RS_Corps1InadequationTailles",
    "Les tailles définies ne sont pas en adéquation. Il est impératif de les redéfinir pour imprimer vos planches "
    "d'étiquettes."};
constexpr TChaineDeRessource RS_TitreEtiquettes{"FicImpressionEtiquette_RS_TitreEtiquettes", "Impression des étiquettes"};
constexpr TChaineDeRessource RS_CorpsEtiquettes{"FicImpressionEtiquette_RS_CorpsEtiquettes",
                                                "Veuillez engager les planches d'étiquettes dans votre imprimante."};
constexpr TChaineDeRessource RS_CorpsEtiquettes2{"FicImpressionEtiquette_RS_CorpsEtiquettes2", "Continuer l'impression ?"};
constexpr TChaineDeRessource RS_EnCours{"FicImpressionEtiquette_RS_ImpressionEtiquetteEnCours",
                                        "Impression des étiquettes en cours..."};

// Tenths of a millimetre as millimetres: a whole number, else one decimal.
std::string etiqMillimetres(std::int32_t dixiemes) {
  // 1900 gives "190" and 1905 gives "190.5".
  if (dixiemes % 10 == 0) return std::to_string(dixiemes / 10);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.1f", dixiemes / 10.0);
  return tampon;
}

}  // namespace

// The mode is settled once, by the pointer being null or not. Neither argument is owned, so both
// must outlive the model.
TModeleImpressionEtiquette::TModeleImpressionEtiquette(TImpressionEtiquettes& impression,
                                                       IInfosPublipostage* publipostage)
    : Impression(impression), Publipostage(publipostage), AvecDestinataires(publipostage != nullptr) {}

void TModeleImpressionEtiquette::Message(const std::string& texte, const std::string& titre) const {
  if (AfficherMessage) AfficherMessage(texte, titre);
}

void TModeleImpressionEtiquette::Ouvrir(TProprietes* sac) {
  // Clears a cancel left by an earlier opening, which would otherwise make Fermer skip the saving.
  Annule = false;
  Impression.GetRapport().Options().Orientation = 0;
  if (sac != nullptr) {
    Impression.LireOptions(*sac);
  } else {
    Impression.AppliquerOrientation();
    Impression.PreparerRapport();
  }
  // The loaded counts are kept and the sizes give way, one direction at a time. The last Apercu
  // covers the case where no refit has redrawn the sheet.
  if (!Impression.TaillesCompatibles(true)) AjusterTaille(true);
  if (!Impression.TaillesCompatibles(false)) AjusterTaille(false);
  Apercu();
}

std::string TModeleImpressionEtiquette::TexteTotal() const {
  const std::int32_t n = Impression.Planche().NombreEtiquettesParPlanche();
  return n == 1 ? TexteRessource(RS_TotalUneEtiquette) : Formater(TexteRessource(RS_TotalEtiquettes), {n});
}

TApercuEtiquettes TModeleImpressionEtiquette::ValeursApercu() const {
  const TRapport& r = Impression.GetRapport();
  const TRenduPlanche& p = Impression.Planche();
  TApercuEtiquettes a;
  a.Paysage = r.Options().Orientation == 1;
  // The paper sides are sorted so that the page shown depends on the orientation alone: 2100 by
  // 2970 gives 210 by 297 in portrait and 297 by 210 in landscape.
  const std::int32_t petit = std::min(r.TaillePapierX, r.TaillePapierY) / 10,
                     grand = std::max(r.TaillePapierX, r.TaillePapierY) / 10;
  a.LargeurPage = a.Paysage ? grand : petit;
  a.HauteurPage = a.Paysage ? petit : grand;
  a.NombreX = p.NombreEtiquettesX, a.NombreY = p.NombreEtiquettesY;
  // Centimetres to millimetres, rounded to the nearest so that a product landing just under a
  // whole number does not lose a millimetre.
  const auto mm = [&](int cote) { return static_cast<std::int32_t>(std::lround(p.Marges.Valeurs[static_cast<std::size_t>(cote)] * 10)); };
  a.MargeGauche = mm(0), a.MargeHaut = mm(1), a.MargeDroite = mm(2), a.MargeBas = mm(3);
  a.EcartColonnes = GouttiereMm(true), a.EcartLignes = GouttiereMm(false);
  // Tenths are dropped here: a width of 635 is drawn as 63 mm while TexteTaille shows 63.5.
  a.LargeurEtiquette = Impression.Rendu().Largeur / 10, a.HauteurEtiquette = Impression.Rendu().Hauteur / 10;
  return a;
}

std::string TModeleImpressionEtiquette::TexteTaille(bool largeur) const {
  const std::int32_t t = largeur ? Impression.Rendu().Largeur : Impression.Rendu().Hauteur;
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.1f", t / 10.0);
  return tampon;
}

std::int32_t TModeleImpressionEtiquette::GouttiereMm(bool entreColonnes) const {
  // Index 1 is the gap between columns and 0 the gap between rows, a choice repeated wherever this
  // model reads a gutter.
  return DixiemesMmTronques(Impression.Planche().Gouttieres.Valeurs[entreColonnes ? 1 : 0]) / 10;
}

std::int32_t TModeleImpressionEtiquette::MargeMm(int cote) const {
  // The mask keeps the index within the four sides: 4 reads side 0 again instead of running past
  // the array.
  return DixiemesMmTronques(Impression.Planche().Marges.Valeurs[static_cast<std::size_t>(cote & 3)]) / 10;
}

// With avecGouttieres the gutters are already deducted from the room; without it the n - 1 gutters
// are added back. For 3 columns and a gutter of 0.5 cm that is 2 x 50 = 100 tenths more.
std::int32_t TModeleImpressionEtiquette::Espace(bool horizontal, bool avecGouttieres) const {
  const TRenduPlanche& p = Impression.Planche();
  std::int32_t e = Impression.EspaceDisponible(horizontal);
  if (!avecGouttieres) {
    const std::int32_t n = horizontal ? p.NombreEtiquettesX : p.NombreEtiquettesY;
    e += DixiemesMmTronques(p.Gouttieres.Valeurs[horizontal ? 1 : 0]) * (n - 1);
  }
  return e;
}

std::int32_t TModeleImpressionEtiquette::NombreQuiTient(std::int32_t espace, std::int32_t taille,
                                                       std::int32_t gouttiere) {
  // Unusable input still gives a valid count, so AjusterNombre can store the result unchecked.
  if (espace <= 0 || taille <= 0 || gouttiere < 0) return 1;
  for (std::int32_t i = 1; i <= NombreEtiquettesMax; ++i) {
    if (!HorsToleranceEtiquettes(i, espace, taille, 0.01, gouttiere)) return i;
    // Counts are tried upwards until one overruns the room by more than 1 %. In a room of 1900
    // with labels of 700 and no gutter, 3 labels need 2100, above 1919, so the search ends with 2
    // unless a smaller count was accepted before. Doubles keep the products from overflowing.
    if (static_cast<double>(i) * taille + static_cast<double>(i - 1) * gouttiere > espace * 1.01)
      return std::max(i - 1, 1);
  }
  return NombreEtiquettesMax;
}

void TModeleImpressionEtiquette::AjusterTaille(bool largeur) {
  TRenduPlanche& p = Impression.Planche();
  TRenduEtiquetteZOK& r = Impression.Rendu();
  // A stored count of 0 would otherwise divide by zero on the next line.
  const std::int32_t n = std::max(largeur ? p.NombreEtiquettesX : p.NombreEtiquettesY, 1);
  // Division rounds down, so n labels cannot exceed the room: 1900 for 3 gives 633, or 63.3 mm,
  // and uses 1899.
  const std::int32_t t = Espace(largeur, true) / n;
  if (t >= TailleEtiquetteMin) {
    (largeur ? r.Largeur : r.Hauteur) = std::min(t, TailleEtiquetteMax);
    Apercu();
    return;
  }
  // The count would need labels below the minimum, so the size stops there and the count gives
  // way. AjusterNombre does not call this method back, so the two cannot loop. The "10" is written
  // out and must follow TailleEtiquetteMin.
  Message(Formater(TexteRessource(largeur ? RS_LargeurMinimale : RS_HauteurMinimale), {"10"}),
          TexteRessource(RS_ValeurLimiteAtteinte));
  (largeur ? r.Largeur : r.Hauteur) = TailleEtiquetteMin;
  AjusterNombre(largeur);
}

void TModeleImpressionEtiquette::AjusterNombre(bool horizontal) {
  TRenduPlanche& p = Impression.Planche();
  const TRenduEtiquetteZOK& r = Impression.Rendu();
  const std::int32_t g = DixiemesMmTronques(p.Gouttieres.Valeurs[horizontal ? 1 : 0]);
  // NombreQuiTient counts the gutters itself, so the room must still contain them or they would
  // weigh twice. Espace also uses the old count, so it has to run before the count is overwritten.
  const std::int32_t n = NombreQuiTient(Espace(horizontal, false), horizontal ? r.Largeur : r.Hauteur, g);
  (horizontal ? p.NombreEtiquettesX : p.NombreEtiquettesY) = n;
  Apercu();
}

void TModeleImpressionEtiquette::SaisirNombre(bool parLigne, std::int32_t n) {
  TRenduPlanche& p = Impression.Planche();
  // A count out of range moves to the nearest bound without a message.
  n = std::clamp(n, NombreEtiquettesMin, NombreEtiquettesMax);
  if (parLigne) p.SetNombreEtiquettesX(n);
  else p.SetNombreEtiquettesY(n);
  if (Impression.TaillesCompatibles(parLigne)) Apercu();
  else AjusterTaille(parLigne);
}

void TModeleImpressionEtiquette::ChoisirOrientation(bool paysage) {
  Impression.GetRapport().Options().Orientation = paysage ? 1 : 0;
  // The orientation is applied before the checks because they compare the sizes with the page.
  // Turning the page changes both rooms, so both directions are tested.
  Impression.AppliquerOrientation();
  if (!Impression.TaillesCompatibles(true)) AjusterTaille(true);
  if (!Impression.TaillesCompatibles(false)) AjusterTaille(false);
  Apercu();
}

void TModeleImpressionEtiquette::ChoisirOrdre(std::uint8_t ordre) {
  // Any value other than OrdreDeHautEnBas becomes left to right. The preview values hold no order,
  // hence no redraw.
  Impression.Options().OrdreParcours = ordre == OrdreDeHautEnBas ? OrdreDeHautEnBas : OrdreGaucheADroite;
}

void TModeleImpressionEtiquette::SaisirGouttiere(bool entreColonnes, std::int32_t millimetres) {
  // A reference into the sheet, so TaillesCompatibles already measures with the new gutter; the
  // old value is copied for the way back.
  double& g = Impression.Planche().Gouttieres.Valeurs[entreColonnes ? 1 : 0];
  const double ancienne = g;
  g = std::clamp(millimetres, 0, static_cast<std::int32_t>(EcartPlancheMaxCm * 10)) / 10.0;
  if (!Impression.TaillesCompatibles(entreColonnes)) {
    Message(TexteRessource(RS_Gouttiere1) + "\r\n" + TexteRessource(RS_Gouttiere2) + "\r\n" +
                TexteRessource(RS_Gouttiere3),
            TexteRessource(RS_ModificationImpossible));
    g = ancienne;
  }
  // Runs after a refusal too, with the old value back in place.
  Impression.AppliquerGouttieres();
  Apercu();
}

void TModeleImpressionEtiquette::SaisirMarge(int cote, std::int32_t millimetres) {
  cote &= 3;
  const TRapport& rapport = Impression.GetRapport();
  TMarges& m = Impression.Planche().Marges;
  double& marge = m.Valeurs[static_cast<std::size_t>(cote)];
  // Sides are numbered round the page, so two steps on is the opposite side: 0 and 2, 1 and 3.
  const double opposee = m.Valeurs[static_cast<std::size_t>((cote + 2) % 4)];
  // Two thirds of the shorter paper side, in centimetres: 2100 / 300 * 2 = 14. Taking the shorter
  // side for both directions makes the cap the same in portrait and landscape.
  const double plafond = std::min(rapport.TaillePapierX, rapport.TaillePapierY) / 300.0 * 2;
  const double ancienne = marge;
  double x = std::clamp(millimetres, 0, static_cast<std::int32_t>(EcartPlancheMaxCm * 10)) / 10.0;
  // Opposite margins share the cap: with 10 cm on the other side and a cap of 14, an entry of 6 cm
  // becomes 4. If the other side alone passes the cap the result is 0, not a negative margin.
  if (x + opposee > plafond) x = std::max(plafond - opposee, 0.0);
  // Whole tenths of a centimetre: the edit shows whole millimetres.
  marge = DixiemesMmTronques(x) / 10 / 10.0;
  const bool horizontal = cote == 0 || cote == 2;
  if (!Impression.TaillesCompatibles(horizontal)) {
    Message(TexteRessource(RS_Marge1) + "\r\n" + TexteRessource(RS_Marge2) + "\r\n" + TexteRessource(RS_Marge3),
            TexteRessource(RS_ModificationImpossible));
    marge = ancienne;
  }
  Impression.AppliquerMarges();
  Apercu();
}

void TModeleImpressionEtiquette::SaisirTaille(bool largeur, double millimetres) {
  // Non-finite, negative or huge input becomes 0, which the next test reports as too small;
  // casting such a double to an integer would be undefined. The 1e-6 saves a tenth when the
  // product lands just under a whole number.
  const std::int32_t a = std::isfinite(millimetres) && millimetres > 0 && millimetres < 1e6
                             ? static_cast<std::int32_t>(std::floor(millimetres * 10 + 1e-6))
                             : 0;
  const std::int32_t espace = Espace(largeur, true);
  if (a < TailleEtiquetteMin || a > espace)
    Message(Formater(TexteRessource(largeur ? RS_LargeurEntre : RS_HauteurEntre), {"10", etiqMillimetres(espace)}),
            TexteRessource(RS_ValeurImpossible));
  // The final clamp puts the minimum above the room: with only 80 tenths left the size is still
  // TailleEtiquetteMin, and the check below then has AjusterNombre refit the count.
  TRenduEtiquetteZOK& r = Impression.Rendu();
  (largeur ? r.Largeur : r.Hauteur) = std::clamp(std::min(espace, std::max(a, TailleEtiquetteMin)),
                                                 TailleEtiquetteMin, TailleEtiquetteMax);
  if (Impression.TaillesCompatibles(largeur)) Apercu();
  else AjusterNombre(largeur);
}

// The preview values hold no text style, so neither this nor the two font setters redraw.
void TModeleImpressionEtiquette::CocherGras(bool v) { Impression.Rendu().AvecStyleBold = v; }
void TModeleImpressionEtiquette::ChoisirPolice(const std::string& nom) { Impression.Options().Police.Nom = nom; }
void TModeleImpressionEtiquette::ChoisirTaillePolice(std::int32_t taille) {
  Impression.Options().Police.TailleSouhaitee = std::clamp(taille, TaillePoliceMinImp, TaillePoliceMaxImp);
}

bool TModeleImpressionEtiquette::Valider(bool apercu) {
  if (!Impression.VerifierTailles()) {
    if (AvecDestinataires) Message(TexteRessource(RS_CorpsInadequationImp), TexteRessource(RS_TitreInadequationImp));
    else Message(TexteRessource(RS_CorpsInadequation), TexteRessource(RS_TitreInadequation));
    return false;
  }
  // Without recipients there is nothing to print: matching sizes are enough to close, and apercu
  // plays no part.
  if (!AvecDestinataires) return true;
  return Imprimer(apercu);
}

void TModeleImpressionEtiquette::OffrirFamilles() {
  // Without the callback no display matches, and OffrirFamilles leaves the families as they were.
  const auto courant = [this](const char* groupe, const char* onglet, const char* affichage) {
    return EstAffichageCourant && EstAffichageCourant(groupe, onglet, affichage);
  };
  const auto dansGroupes = [&](const char* onglet, std::initializer_list<const char*> groupes) {
    return std::any_of(groupes.begin(), groupes.end(), [&](const char* g) { return courant(g, onglet, ""); });
  };
  const auto seule = [this](std::int32_t famille) {
    // Offers one family and withdraws the others; this relies on the family numbers following one
    // another without a gap.
    for (std::int32_t f = IInfosPublipostage::FamilleProfesseurs; f <= IInfosPublipostage::FamilleEleves; ++f)
      Publipostage->SetFamille(f, f == famille ? IInfosPublipostage::FamilleOfferte : IInfosPublipostage::FamilleAbsente);
  };
  // The first matching tab decides. A student tab offers the students, except that ZOKANNUEL on
  // its RESP display offers the guardians.
  if (dansGroupes("PROF", {"ZOKANNUEL", "QUOTI", "RENC", "CONS"})) seule(IInfosPublipostage::FamilleProfesseurs);
  else if (dansGroupes("ELEVE", {"ZOKANNUEL", "QUOTI", "RENC", "CONS"}))
    seule(courant("ZOKANNUEL", "ELEVE", "RESP") ? IInfosPublipostage::FamilleResponsables
                                                 : IInfosPublipostage::FamilleEleves);
  else if (dansGroupes("RESP", {"RENC", "CONS"})) seule(IInfosPublipostage::FamilleResponsables);
}

bool TModeleImpressionEtiquette::Imprimer(bool apercu) {
  if (Publipostage == nullptr) return false;
  Impression.Rendu().InitialiserPaysParDefaut(PaysParDefaut ? PaysParDefaut()
                                                            : TraduireOuCle("FrameParametrageLettreTypePaysParDefaut"));
  // The families are set before the count, and the count comes before Destinataire because it also
  // fixes the list the loop below reads.
  OffrirFamilles();
  const std::int32_t n = Publipostage->NombreDestinataires(SelectionDestinataires, OptionDestinataires);
  if (n <= 0) {
    Message(TraduireOuCle("WinImpressionAucuneDonneeAImprimer"), TraduireOuCle("WinImpressionImpressionImpossible"));
    return false;
  }
  // A preview uses no paper and skips the question. With no Confirmer set the answer counts as No.
  if (!apercu && !(Confirmer && Confirmer(TexteRessource(RS_CorpsEtiquettes) + "\r\n\r\n" +
                                              TexteRessource(RS_CorpsEtiquettes2),
                                          TexteRessource(RS_TitreEtiquettes))))
    return false;
  TRapport& rapport = Impression.GetRapport();
  // The wait box is let go of and closed whatever ends the run.
  struct TPatience {
    TRapport& Rapport;
    const std::function<void()>& Fermer;
    ~TPatience() {
      // The report drops its pointer before the box closes, so it is not left holding a box that
      // is gone.
      Rapport.Progression = nullptr;
      if (Fermer) Fermer();
    }
  } patience{rapport, FermerPatience};
  // Opened once patience exists, so an exception in the opening or later still reaches the
  // closing.
  if (OuvrirPatience) rapport.Progression = OuvrirPatience(TexteRessource(RS_EnCours));
  TTableRessourcesImp table(16);
  for (std::int32_t i = 0; i < n; ++i) {
    const auto [numero, genre] = Publipostage->Destinataire(i);
    table.Ajouter(numero, TConvertisseurGenre::GenreImpDeGenreDestinataire(genre));
  }
  // The table is local, so the address passed is good for this call alone.
  return Impression.Imprimer(&table, apercu);
}

void TModeleImpressionEtiquette::Fermer(TProprietes* sac) {
  // Annuler sets Annule in configuration mode only, so closing the print mode saves the options
  // even if nothing was printed.
  if (!Annule && sac != nullptr) Impression.EcrireOptions(*sac);
}

}  // namespace brevanor
