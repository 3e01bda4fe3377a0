/*
 * Holds the state behind the print settings: the data to print, the target, the image size and
 * format, the orientation, margins, captions, font and copies. Values are written straight into
 * the options of the report, of its first printable or of a target, and one whose object is absent
 * is dropped. SetCible hands the chosen target to the report; ActualiserGeometrie then carries the
 * orientation, the target's parameters, the organiser's width and the margin limits through, in
 * that order. Targets are therefore added before one is chosen, the printer ahead of the mail
 * target that borrows its options.
 */
#include "print/framework/PanneauReglagesImpression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "print/framework/ImpressionOptions.h"
#include "print/framework/OrganisateurColonnes.h"
#include "print/framework/SaisiesPage.h"
#include "print/framework/SourcesListes.h"

namespace brevanor {


TPanneauReglagesImpression::TPanneauReglagesImpression()
    : Ecran(CreerPossede<TConvertisseurUnitesImp>(ResolutionEcranImp, ResolutionEcranImp)) {
  const char* libelles[] = {"Sélection", "Extraction", "Tout"};
  for (std::size_t i = 0; i < Choix.size(); ++i) Choix[i].Libelle = Choix[i].LibelleAffiche = libelles[i];
  Choix[ChoixImpSelection].Coche = true;
}

TPanneauReglagesImpression::~TPanneauReglagesImpression() = default;

// Checks one choice, unchecks the others and keeps Donnees equal to it, without raising a click
// event.
void TPanneauReglagesImpression::Cocher(std::uint8_t choix) {
  for (std::size_t i = 0; i < Choix.size(); ++i) Choix[i].Coche = i == choix;
  Donnees = choix;
}

void TPanneauReglagesImpression::SetChoixDonnees(std::uint8_t choix) {
  if (choix <= ChoixImpTout) Cocher(choix);
}

// The fallback looks at what the other choices hold at this moment, so the order of calls counts:
// an empty selection that was checked moves to the extraction only if that one is already active
// and visible, else to the whole. The choice indexes the array unchecked.
void TPanneauReglagesImpression::SetNombre(std::uint8_t choix, std::int32_t n, bool afficher) {
  TChoixDonnee& c = Choix[choix];
  c.Nombre = n;
  if (n > 0) {
    c.Actif = true;
  } else if (choix == ChoixImpTout) {
    c.Actif = false;
    Cocher(ChoixImpTout);
  } else {
    c.Actif = false;
    if (c.Coche) {
      c.Coche = false;
      const TChoixDonnee& extraction = Choix[ChoixImpExtraction];
      const TChoixDonnee& tout = Choix[ChoixImpTout];
      if (choix == ChoixImpSelection)
        Cocher(extraction.Actif && extraction.Visible ? ChoixImpExtraction : ChoixImpTout);
      else
        Cocher(tout.Actif && tout.Visible ? ChoixImpTout : ChoixImpSelection);
    }
    if (std::none_of(Choix.begin(), Choix.end(), [](const TChoixDonnee& d) { return d.Coche; }))
      Cocher(ChoixImpSelection);
  }
  // Built from Libelle and not from the text shown, so a new count replaces the old one:
  // "Extraction (12)", then "Extraction (7)".
  if (afficher) c.LibelleAffiche = c.Libelle + " (" + std::to_string(n) + ")";
}

void TPanneauReglagesImpression::SetToutActive(bool v) {
  Choix[ChoixImpTout].Actif = v;
  if (!v && Donnees == ChoixImpTout)
    Cocher(Choix[ChoixImpExtraction].Actif ? ChoixImpExtraction : ChoixImpSelection);
}

void TPanneauReglagesImpression::SetDetails(const std::string& selection, const std::string& extraction,
                                            const std::string& tout) {
  Choix[ChoixImpSelection].Detail = selection;
  Choix[ChoixImpExtraction].Detail = extraction;
  Choix[ChoixImpTout].Detail = tout;
}

// Unlike SetChoixDonnees, this refuses an inactive choice and raises the event. The choice is
// stored first, so the handler finds it in Donnees.
void TPanneauReglagesImpression::CliquerChoix(std::uint8_t choix) {
  if (choix > ChoixImpTout || !Choix[choix].Actif) return;
  Cocher(choix);
  const std::function<void()>* evenement[] = {&OnChkSelectionClick, &OnChkExtractionClick, &OnChkToutClick};
  if (*evenement[choix]) (*evenement[choix])();
}

void TPanneauReglagesImpression::AjouterCible(TPossede<TCibleRapport> cible, std::int32_t numero,
                                              TOptionsCibleEmail* optionsEmail) {
  if (numero < CibleImpImprimante || numero > CibleImpPDF || !cible) return;
  if (numero == CibleImpEmail) {
    // The mail settings are kept apart because the target's own Options become the printer's;
    // OptionsImage reads them from here. Without a printer target at this point, the mail target
    // keeps the options it came with.
    OptionsEmail = optionsEmail;
    // It prints through the printer target's options.
    if (TCibleRapport* imprimante = Cibles.GetCible(CibleImpImprimante)) cible->Options = imprimante->Options;
    PageEmailPermise = true;
  }
  Cibles.SetCible(std::move(cible), numero);
  AlignerChoixCibles();
}

void TPanneauReglagesImpression::ViderCibles() {
  Cibles.Vider();
  OptionsEmail = nullptr;
  PageEmailPermise = false;
  AlignerChoixCibles();
}

// A gap is added only after a target that is present, so the row closes up: all three stand at 90,
// 170 and 230; without the mail target the others are at 90 and 170, without the printer at 90 and
// 150. An absent target has -1.
void TPanneauReglagesImpression::AlignerChoixCibles() {
  XChoixCible = {-1, -1, -1, -1};
  std::int32_t x = 90;
  const std::int32_t pas[] = {0, 80, 60};
  bool precedent = false;
  for (std::int32_t n = CibleImpImprimante; n <= CibleImpPDF; ++n) {
    if (precedent) x += pas[n - 1];
    precedent = ACible(n);
    if (precedent) XChoixCible[static_cast<std::size_t>(n)] = x;
  }
}

TOptionsCibleImage* TPanneauReglagesImpression::OptionsImage(std::int32_t cible) const {
  TCibleRapport* c = Cibles.GetCible(cible);
  if (c == nullptr || cible == CibleImpImprimante) return nullptr;
  if (cible == CibleImpEmail) return OptionsEmail;
  return dynamic_cast<TOptionsCibleImage*>(c->Options.get());
}

void TPanneauReglagesImpression::SetCible(std::int32_t numero) {
  // The number is replaced before it is stored, so that Cible, the button's key and the mail page
  // agree when an absent target falls back to the printer.
  if (!ACible(numero)) numero = CibleImpImprimante;
  Cible = numero;
  TCibleRapport* cible = Cibles.GetCible(numero);
  if (Rapport != nullptr && cible != nullptr) Rapport->SetCible(cible, static_cast<std::uint8_t>(numero));
  const char* cles[] = {"", "VclQrImprimanteImprimer", "VclQrImprimanteMailer", "VclQrImprimanteGenererUnPdf"};
  CleBoutonImprimer = cles[numero];
  PageEmailVisible = numero == CibleImpEmail && PageEmailPermise;
  const TOptionsCibleImage* image = OptionsImage(numero);
  // In format 3 the orientation follows the image's width and height, so it is not offered as a
  // choice.
  OrientationActive = image == nullptr || image->RenduImage.Format != 3;
  if (cible != nullptr) ActualiserGeometrie(numero);
  if (NoirEtBlancOnClickButton) NoirEtBlancOnClickButton();
}

void TPanneauReglagesImpression::SetDocumentImprimable(bool v) {
  auto* o = dynamic_cast<TOptionsCibleEmail*>(OptionsImage(CibleImpEmail));
  if (o == nullptr) return;
  o->DocumentImprimable = v;
  // At least one of the two flags stays set: clearing one sets the other, here and in
  // SetApercuDansEditeur. The field is written directly, since going through the other setter
  // would raise OptionsMailOnClick twice.
  if (!v && !o->ApercuDansEditeur) o->ApercuDansEditeur = true;
  if (OptionsMailOnClick) OptionsMailOnClick();
}

void TPanneauReglagesImpression::SetApercuDansEditeur(bool v) {
  auto* o = dynamic_cast<TOptionsCibleEmail*>(OptionsImage(CibleImpEmail));
  if (o == nullptr) return;
  o->ApercuDansEditeur = v;
  if (!v && !o->DocumentImprimable) o->DocumentImprimable = true;
  if (OptionsMailOnClick) OptionsMailOnClick();
}

std::string TPanneauReglagesImpression::TexteTailleImage(std::int32_t cible, bool largeur) const {
  const TOptionsCibleImage* o = OptionsImage(cible);
  if (o == nullptr) return {};
  return TexteTailleRendu(o->RenduImage, *Ecran, largeur);
}

bool TPanneauReglagesImpression::SaisirTailleImage(std::int32_t cible, bool largeur, const std::string& saisie) {
  TOptionsCibleImage* o = OptionsImage(cible);
  if (o == nullptr || !SaisirTailleRendu(o->RenduImage, *Ecran, largeur, saisie)) return false;
  // A mail height leaves the orientation and the margins as they are; the other sizes go through
  // ActualiserGeometrie, which may change both.
  if (cible == CibleImpEmail && !largeur) {
    if (Rapport != nullptr && Rapport->GetCible() != nullptr) Rapport->AppliquerParametresCible();
    if (Organisateur != nullptr) Organisateur->SetLargeurImprimee(LargeurImprimeeMm());
  } else {
    ActualiserGeometrie(cible);
  }
  const std::function<void()>& e = cible == CibleImpEmail ? OptionsMailOnClick : OptionsPDFOnClick;
  if (e) e();
  return true;
}

void TPanneauReglagesImpression::SetFormatImage(std::int32_t cible, std::uint8_t format) {
  TOptionsCibleImage* o = OptionsImage(cible);
  if (o == nullptr || format > 3) return;
  o->RenduImage.Format = format;
  if (cible == Cible) OrientationActive = format != 3;
  ActualiserGeometrie(cible);
  const std::function<void()>& e = cible == CibleImpEmail ? OptionsMailOnClick : OptionsPDFOnClick;
  if (e) e();
}

void TPanneauReglagesImpression::SetUniteImage(std::int32_t cible, std::uint8_t unite) {
  if (TOptionsCibleImage* o = OptionsImage(cible); o != nullptr && unite <= 1) o->RenduImage.Unite = unite;
}

std::uint8_t TPanneauReglagesImpression::FormatImage(std::int32_t cible) const {
  const TOptionsCibleImage* o = OptionsImage(cible);
  return o == nullptr ? 1 : o->RenduImage.Format;
}

std::uint8_t TPanneauReglagesImpression::UniteImage(std::int32_t cible) const {
  const TOptionsCibleImage* o = OptionsImage(cible);
  return o == nullptr ? 1 : o->RenduImage.Unite;
}

bool TPanneauReglagesImpression::EstPortrait() const { return Rapport == nullptr || Rapport->Options().Orientation == 0; }

void TPanneauReglagesImpression::SetPortrait(bool portrait) {
  if (Rapport == nullptr) return;
  Rapport->Options().Orientation = portrait ? 0 : 1;
  if (Rapport->GetCible() != nullptr) Rapport->AppliquerParametresCible();
  if (Organisateur != nullptr) Organisateur->SetLargeurImprimee(LargeurImprimeeMm());
}

void TPanneauReglagesImpression::CliquerOrientation(bool portrait) {
  SetPortrait(portrait);
  const std::function<void()>& e = portrait ? PortraitOnClickButton : PaysageOnClickButton;
  if (e) e();
}

double TPanneauReglagesImpression::LargeurImprimeeMm() const {
  if (Rapport == nullptr) return 0.0;
  const TOptionsRapport& o = Rapport->Options();
  // TaillePapierX is in tenths of a millimetre: 2100 with margins of 10 mm on each side gives 190
  // mm.
  return Rapport->TaillePapierX / 10.0 - o.Marges.MargeEnMillimetres(CoteMargeGauche, *Ecran) -
         o.Marges.MargeEnMillimetres(CoteMargeDroite, *Ecran);
}

void TPanneauReglagesImpression::ActualiserGeometrie(std::int32_t numero) {
  if (Rapport == nullptr) return;
  // CliquerOrientation is used rather than SetPortrait so that the orientation event is raised,
  // and only when the orientation changes. An image of 800 by 600 turns a portrait report to
  // landscape; a square one leaves it as it is.
  if (const TOptionsCibleImage* image = OptionsImage(numero); image != nullptr && image->RenduImage.Format == 3) {
    if (image->RenduImage.Largeur > image->RenduImage.Hauteur && EstPortrait())
      CliquerOrientation(false);
    else if (image->RenduImage.Largeur < image->RenduImage.Hauteur && !EstPortrait())
      CliquerOrientation(true);
  }
  if (Rapport->GetCible() != nullptr) Rapport->AppliquerParametresCible();
  if (Organisateur != nullptr) Organisateur->SetLargeurImprimee(LargeurImprimeeMm());
  ClamperMarges();
}

void TPanneauReglagesImpression::ClamperMarges() {
  if (Rapport == nullptr) return;
  TMarges& m = Rapport->Options().Marges;
  // The limits are applied to centimetres only; margins held in another unit are left untouched.
  if (m.Unite != impCentimetre) return;
  for (int cote = 0; cote < 4; ++cote)
    m.Valeurs[static_cast<std::size_t>(cote)] =
        LimiterMargePage(*Rapport, CibleCourante(), cote, m.Valeurs[static_cast<std::size_t>(cote)]);
}

std::string TPanneauReglagesImpression::TexteMarge(int cote) const {
  if (Rapport == nullptr || cote < 0 || cote > 3) return {};
  return DeuxDecimalesPage(Rapport->Options().Marges.Valeurs[cote]);
}

bool TPanneauReglagesImpression::SaisirMarge(int cote, const std::string& saisie) {
  double v = 0;
  if (Rapport == nullptr || cote < 0 || cote > 3 || !ReelSaisiPage(saisie, v)) return false;
  // A value out of range is limited, not refused, so a result of true does not mean that the typed
  // figure was kept; TexteMarge gives the one stored.
  Rapport->Options().Marges.Valeurs[static_cast<std::size_t>(cote)] = LimiterMargePage(*Rapport, CibleCourante(), cote, v);
  if ((cote == CoteMargeGauche || cote == CoteMargeDroite) && Organisateur != nullptr)
    Organisateur->SetLargeurImprimee(LargeurImprimeeMm());
  if (MargeOnExit[static_cast<std::size_t>(cote)]) MargeOnExit[static_cast<std::size_t>(cote)]();
  return true;
}

TOptionsImprimableListe* TPanneauReglagesImpression::OptionsListe() const {
  if (Rapport == nullptr || Rapport->NombreImprimables() == 0) return nullptr;
  // A first printable that is not a list gives null, and the title, font and size setters then do
  // nothing.
  return dynamic_cast<TOptionsImprimableListe*>(&Rapport->GetImprimable(0)->Options());
}

TOptionsCiblePDF* TPanneauReglagesImpression::OptionsDuPDF() const {
  TCibleRapport* c = Cibles.GetCible(CibleImpPDF);
  return c == nullptr ? nullptr : dynamic_cast<TOptionsCiblePDF*>(c->Options.get());
}

TOptionsCibleImprimante* TPanneauReglagesImpression::OptionsImprimante() const {
  TCibleRapport* c = Cibles.GetCible(CibleImpImprimante);
  return c == nullptr ? nullptr : dynamic_cast<TOptionsCibleImprimante*>(c->Options.get());
}

void TPanneauReglagesImpression::SetEnTete(TEnTeteImp quel, bool v) {
  if (Rapport == nullptr) return;
  TOptionsRapport& o = Rapport->Options();
  // The order here and in EnTete must be that of TEnTeteImp, whose value is the index; nothing
  // checks it.
  bool* champs[] = {&o.EnteteDate, &o.EnteteNumPage, &o.EnteteNomBase, &o.EnteteNomEtablissement};
  *champs[quel] = v;
}

bool TPanneauReglagesImpression::EnTete(TEnTeteImp quel) const {
  if (Rapport == nullptr) return false;
  const TOptionsRapport& o = Rapport->Options();
  const bool champs[] = {o.EnteteDate, o.EnteteNumPage, o.EnteteNomBase, o.EnteteNomEtablissement};
  return champs[quel];
}

void TPanneauReglagesImpression::SetAvecTitre(bool v) {
  if (TOptionsImprimableListe* l = OptionsListe()) l->AvecTitre = v;
}

void TPanneauReglagesImpression::SetTitre(const std::string& titre) {
  if (TOptionsImprimableListe* l = OptionsListe()) l->Titre = titre;
}

void TPanneauReglagesImpression::SetAvecPied(bool v) {
  if (Rapport != nullptr) Rapport->Options().AvecPied = v;
}

void TPanneauReglagesImpression::SetPied(const std::string& texte) {
  if (Rapport == nullptr) return;
  std::vector<std::string>& lignes = Rapport->Options().LignesPied;
  lignes.clear();
  std::size_t debut = 0;
  // The test includes the end of the text, so a final line break gives a last empty line: "A\nB\n"
  // becomes "A", "B" and "", and an empty text gives one empty line.
  while (debut <= texte.size()) {
    const std::size_t fin = texte.find('\n', debut);
    lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
}

void TPanneauReglagesImpression::SetPolice(const std::string& nom) {
  if (TOptionsImprimableListe* l = OptionsListe()) l->Police.Nom = nom;
}

// The index counts from TailleMin, so moving that bound changes the size an index stands for: with
// a minimum of 8, index 2 is size 10. IndexTaille does the reverse, bringing a size outside the
// bounds to the nearest end.
void TPanneauReglagesImpression::SetIndexTaille(std::int32_t index) {
  if (TOptionsImprimableListe* l = OptionsListe(); l != nullptr && index >= 0 && index <= TailleMax - TailleMin)
    l->Police.TailleSouhaitee = TailleMin + index;
}

std::int32_t TPanneauReglagesImpression::IndexTaille() const {
  const TOptionsImprimableListe* l = OptionsListe();
  if (l == nullptr || l->Police.TailleSouhaitee < TailleMin) return 0;
  return std::min(l->Police.TailleSouhaitee, TailleMax) - TailleMin;
}

void TPanneauReglagesImpression::SetNoirEtBlanc(bool v) {
  if (TOptionsCibleImprimante* o = OptionsImprimante()) o->NoirEtBlanc = v;
}

bool TPanneauReglagesImpression::NoirEtBlanc() const {
  const TOptionsCibleImprimante* o = OptionsImprimante();
  return o != nullptr && o->NoirEtBlanc;
}

void TPanneauReglagesImpression::SetIndexCopies(std::int32_t index) {
  // Index 0 is one copy, so 0 to 49 give 1 to 50.
  if (TOptionsCibleImprimante* o = OptionsImprimante(); o != nullptr && index >= 0 && index < 50) o->Copies = index + 1;
}

// A bound pushed past the other is held at it, so the order of the two calls counts. To go from 8
// and 12 to 14 and 20, set the maximum first, as the minimum would otherwise stop at 12; to go
// down, set the minimum first.
void TPanneauReglagesImpression::SetTailleFontMin(std::int32_t v) {
  if (v >= 1 && v <= 39) TailleMin = std::min(v, TailleMax);
}

void TPanneauReglagesImpression::SetTailleFontMax(std::int32_t v) {
  if (v >= 1 && v <= 39) TailleMax = std::max(v, TailleMin);
}

void TPanneauReglagesImpression::CliquerBouton(std::int32_t bouton) {
  if (!EstLibre) return;
  // Until the handler returns, a further click is dropped, including one raised from inside the
  // handler.
  EstLibre = false;
  try {
    if (OnClickButton) OnClickButton(bouton);
  } catch (...) {
    // Freed first, so that the buttons work again whether the report deals with the exception or
    // it goes on to the caller, as it does when there is no report.
    EstLibre = true;
    if (Rapport == nullptr || !Rapport->TraiterException()) throw;
    return;
  }
  EstLibre = true;
}

void TPanneauReglagesImpression::SetGestionnaireColonnes(IGestionnaireColonnesImp* gestionnaire) {
  Gestionnaire = gestionnaire;
  // Reaches only the organiser attached at this moment.
  if (Organisateur != nullptr) Organisateur->Gestionnaire = gestionnaire;
}

// Replays the stored values through their setters, so a target removed since then gives way to the
// printer, and the events of SetCible are raised again.
void TPanneauReglagesImpression::ActualiserControles() {
  SetChoixDonnees(Donnees);
  SetCible(Cible);
}

}  // namespace brevanor
