/*
 * Keeps the state behind three frames of the grid print dialog: the data to print, the target, and
 * the page. Entries are written straight into the options of the report or of the target, while
 * public fields hold what the host has to show and callbacks tell it when to refresh. The target
 * frame reads a target's parameters before showing its panels and writes them back after changes
 * such as a new paper or image format. Initialiser must come first in each frame, as it binds the
 * objects and callbacks the other methods rely on.
 */
#include "print/timetables/models/CadresImpressionGrille.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/SaisiesPage.h"

namespace brevanor {

namespace {
std::string TraduitCadreGrille(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}
// Characters of a UTF-8 text (its bytes other than continuation bytes).
std::size_t LongueurUtf8Cadre(const std::string& s) {
  // An accented letter coded as the bytes C3 A9 counts once: A9 masked with C0 gives 80, so it is
  // skipped.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
bool GenreAvecDetailsCadre(std::uint8_t g) {
  return g == ChoixListeImpClasses || g == ChoixListeImpGroupes || g == ChoixListeImpSalles;
}
}  // namespace

// ---- Data choice

void TCadreChoixDonneesGrille::Initialiser(ISourcesRessourcesImp& sources, std::uint8_t genre, bool avecSousRessources,
                                           std::function<void(void*)> surAvantChoix, std::function<void()> surChoix) {
  Genre = genre, AvecSousRessources = avecSousRessources;
  SurAvantChoix = std::move(surAvantChoix), SurChoix = std::move(surChoix);
  Masque = genre == ChoixListeImpAffichage || genre == ChoixListeImpAffichageBis;
  // For these two kinds the counts, active choices and texts keep their earlier values.
  if (Masque) return;
  // The counts come first because NombreDuChoix, used by everything below, reads them.
  CompterRessources(sources);
  for (std::uint8_t c = 0; c < 3; ++c) ChoixActifs[c] = NombreDuChoix(c) > 0;
  // An empty choice gives way only to a later one: counts of 0, 0 and 5 move choice 0 to 2, and an
  // empty choice 1 goes to 2 even if choice 0 has resources. Choice 2 is the last resort and stays
  // even when it counts nothing.
  switch (Choix) {
    case 0:
      if (NombreDuChoix(0) > 0) break;
      Choix = NombreDuChoix(1) > 0 ? 1 : 2;
      break;
    case 1:
      if (NombreDuChoix(1) <= 0) Choix = 2;
      break;
    default: Choix = 2; break;
  }
  ActualiserNombres();
}

std::int32_t TCadreChoixDonneesGrille::NombreDuChoix(std::uint8_t choix) const {
  if (choix > 2) return 0;
  const NombresRessources& n = Nombres[choix];
  // What is added up depends on the kind. For classes with Nombre1 at 4 and Nombre2 at 6, the
  // result is 10 with sub-resources and 4 without; rooms add the three counts whatever that
  // setting is.
  switch (Genre) {
    case ChoixListeImpProfesseurs:
    case ChoixListeImpEleves: return n.Nombre1;
    case ChoixListeImpClasses:
    case ChoixListeImpGroupes: return n.Nombre1 + (AvecSousRessources ? n.Nombre2 : 0);
    case ChoixListeImpSalles: return n.Nombre1 + n.Nombre2 + n.Nombre3;
    case ChoixListeImpAffichageBis: return 1;
    default: return 0;
  }
}

void TCadreChoixDonneesGrille::CompterRessources(ISourcesRessourcesImp& sources) {
  // Starts from zeros so that nothing counted for a previous kind remains.
  Nombres = {};
  TListeRessourcesImp::CompterRessources(sources, Genre, AvecSousRessources, Nombres);
}

void TCadreChoixDonneesGrille::ActualiserNombres() {
  // Cleared before the early return below, so a kind without details shows none left from an
  // earlier call.
  Details = {};
  DetailsVisibles = {};
  DetailSurDeuxLignes = false;
  // The counts cover the three choices, but the details below describe the current one only, so
  // this method has to run again after each change of Choix.
  for (std::uint8_t c = 0; c < 3; ++c) TextesNombres[c] = "(" + std::to_string(NombreDuChoix(c)) + ")";
  if (!GenreAvecDetailsCadre(Genre) || (Genre != ChoixListeImpSalles && !AvecSousRessources)) return;
  TListeRessourcesImp::TextesDetail(Nombres, Choix, Genre, Details);
  for (std::size_t i = 0; i < 3; ++i) DetailsVisibles[i] = !Details[i].empty();
  // Rooms: the isolated rooms go under the room groups when there are both.
  DetailSurDeuxLignes = Genre == ChoixListeImpSalles && !Details[0].empty() && !Details[2].empty();
}

void TCadreChoixDonneesGrille::CliquerChoix(std::uint8_t choix, void* expediteur) {
  if (choix > 2) return;
  // Called for choices 1 and 2 only, and before Choix changes, so the host still sees the previous
  // choice. SurChoix comes last, once the texts match the new one.
  if (choix != 0 && SurAvantChoix) SurAvantChoix(expediteur);
  Choix = choix;
  ActualiserNombres();
  if (SurChoix) SurChoix();
}

// ---- Target

TCadreCibleGrille::TCadreCibleGrille()
    : ecran_(CreerPossede<TConvertisseurUnitesImp>(ResolutionEcranImp, ResolutionEcranImp)) {}
TCadreCibleGrille::~TCadreCibleGrille() = default;

bool TCadreCibleGrille::ACible(std::uint8_t numero) const {
  return ListeCibles != nullptr && ListeCibles->GetCible(numero) != nullptr;
}

TCibleRapport* TCadreCibleGrille::CibleCourante() const {
  return ListeCibles == nullptr ? nullptr : ListeCibles->GetCible(Cible);
}

TOptionsCibleImprimante* TCadreCibleGrille::OptionsImprimante() const {
  TCibleRapport* c = ListeCibles == nullptr ? nullptr : ListeCibles->GetCible(CibleGrilleImprimante);
  // The cast gives null when the target carries options of another type, so callers must test the
  // result even when the printer target exists.
  return c == nullptr ? nullptr : dynamic_cast<TOptionsCibleImprimante*>(c->Options.get());
}

TOptionsCibleEmail* TCadreCibleGrille::OptionsEmail() const {
  TCibleRapport* c = ListeCibles == nullptr ? nullptr : ListeCibles->GetCible(CibleGrilleEmail);
  return c == nullptr ? nullptr : c->OptionsEmail();
}

TOptionsCiblePDF* TCadreCibleGrille::OptionsPDF() const {
  TCibleRapport* c = ListeCibles == nullptr ? nullptr : ListeCibles->GetCible(CibleGrillePDF);
  return c == nullptr ? nullptr : dynamic_cast<TOptionsCiblePDF*>(c->Options.get());
}

// Gives the image settings of the current target, wherever that target keeps them. The printer has
// none, so null is a normal answer here and the callers treat it as nothing to edit.
TRenduImage* TCadreCibleGrille::RenduCourant() const {
  switch (Cible) {
    case CibleGrilleEmail: {
      TOptionsCibleEmail* e = OptionsEmail();
      return e == nullptr ? nullptr : &e->RenduImage;
    }
    case CibleGrillePDF: {
      TOptionsCiblePDF* p = OptionsPDF();
      return p == nullptr ? nullptr : &p->RenduImage;
    }
    case CibleGrilleImage: {
      TCibleRapport* c = CibleCourante();
      auto* i = c == nullptr ? nullptr : dynamic_cast<TOptionsCibleImage*>(c->Options.get());
      return i == nullptr ? nullptr : &i->RenduImage;
    }
    default: return nullptr;
  }
}

void TCadreCibleGrille::EcrireParametresCourante() {
  if (TCibleRapport* c = CibleCourante()) c->EcrireParametres();
}

void TCadreCibleGrille::Initialiser(TListeCibleRapport& liste, std::function<void()> surChangementCible,
                                    std::function<void()> surChangementPage) {
  ListeCibles = &liste;
  SurChangementCible = std::move(surChangementCible), SurChangementPage = std::move(surChangementPage);
  CleTypeSortie = ACible(CibleGrilleImage) ? "FrameImpressionGrilleCibleTailleImageZOKPublication"
                                           : "VclQrImprimanteTypeDeSortie";
  BoutonsVisibles = {ACible(CibleGrilleImprimante), ACible(CibleGrilleEmail), ACible(CibleGrillePDF)};
  // The e-mail button 10 pixels right of the printer's, the PDF's 10 right of the e-mail's or
  // in its place when it is hidden.
  XBoutons[0] = 0;
  // The printer button's width is counted even when that button is hidden. With widths of 90 and
  // 80 the buttons stand at 0, 100 and 190, and the PDF one moves to 100 when the e-mail one is
  // hidden.
  XBoutons[1] = XBoutons[0] + LargeursBoutons[0] + 10;
  XBoutons[2] = BoutonsVisibles[1] ? XBoutons[1] + LargeursBoutons[1] + 10 : XBoutons[1];
  // A mailed printable document follows the printer settings.
  if (ACible(CibleGrilleImprimante) && ACible(CibleGrilleEmail))
    liste.GetCible(CibleGrilleEmail)->Options = liste.GetCible(CibleGrilleImprimante)->Options;
  EcrireParametresCourante();
}

// Only records the number, 0 standing for the printer; the panels and the host follow at the next
// AfficherCible. Unlike CliquerCible, it does not check that the target is in the list.
void TCadreCibleGrille::SetCible(std::uint8_t numero) { Cible = numero == 0 ? CibleGrilleImprimante : numero; }

void TCadreCibleGrille::AfficherCible() {
  if (TCibleRapport* c = CibleCourante()) (void)c->LireParametres();  // the paper change matters only at set-up
  // Everything is hidden first, so each case names only the panels it needs. An e-mail target
  // without e-mail options thus shows none.
  PanneauImprimante = PanneauEmail = PanneauPDF = PanneauFormat = PanneauTaille = false;
  switch (Cible) {
    case CibleGrilleImprimante:
      PanneauImprimante = true;
      ActualiserImprimante();
      break;
    case CibleGrilleEmail:
      if (TOptionsCibleEmail* e = OptionsEmail()) {
        PanneauEmail = PanneauFormat = PanneauTaille = true;
        TypesDocumentActifs = e->DocumentImprimable;
        AjusterActif = e->ApercuDansEditeur;
      }
      break;
    case CibleGrillePDF:
      PanneauPDF = PanneauFormat = PanneauTaille = true;
      // The flag counts as 0 or 1: the box sits at 28 when the one-document-per-resource box is
      // present above it, and at 8 otherwise.
      YOuvertureDossier = AvecUnDocumentParRessource * 20 + 8;
      break;
    case CibleGrilleImage: PanneauTaille = true; break;
    default: break;
  }
  const TRenduImage* r = RenduCourant();
  // Format 3 is the one whose own width and height count, as in OrientationImposee; the other
  // formats leave the size fields inactive.
  TailleActive = r != nullptr && r->Format == 3;
  // Signalled last, so that the host finds the panels and flags already up to date.
  Signaler(SurChangementCible);
  Signaler(SurChangementPage);
}

bool TCadreCibleGrille::OrientationImposee(bool& portrait) const {
  portrait = true;
  // The range test relies on the e-mail, PDF and image targets having consecutive numbers.
  // Whenever the answer is false, portrait has already been set to true.
  if (Cible < CibleGrilleEmail || Cible > CibleGrilleImage) return false;
  const TRenduImage* r = RenduCourant();
  if (r == nullptr || r->Format != 3) return false;
  // A square image counts as portrait: 800 by 800 gives true, 1024 wide by 768 high gives false.
  portrait = r->Hauteur >= r->Largeur;
  return true;
}

void TCadreCibleGrille::SynchroniserCopies() {
  TOptionsCibleImprimante* o = OptionsImprimante();
  if (Cible != CibleGrilleImprimante || o == nullptr) return;
  // The option is the reference and the text follows it; the text is left alone when it already
  // matches.
  if (TexteCopies != std::to_string(o->Copies)) TexteCopies = std::to_string(o->Copies);
  if (TCibleRapport* c = ListeCibles->GetCible(CibleGrilleImprimante)) c->EcrireParametres();
}

void TCadreCibleGrille::ActualiserImprimante() {
  Signaler(SurChangementPage);
  TOptionsCibleImprimante* o = OptionsImprimante();
  if (o == nullptr) return;
  TexteCopies = std::to_string(o->Copies);
  Papiers.clear();
  // The first paper is shown when no code matches, without changing the option. With codes 5, 7
  // and 9 and a current code of 7, the index becomes 1; if a code appears twice, the last one
  // wins.
  IndexPapier = o->FormatsPapier.empty() ? -1 : 0;
  for (std::size_t i = 0; i < o->FormatsPapier.size(); ++i) {
    Papiers.push_back(o->FormatsPapier[i].Nom);
    if (o->FormatsPapier[i].Code == o->FormatPapier) IndexPapier = static_cast<std::int32_t>(i);
  }
  // No null test is needed: OptionsImprimante() has already found both the list and this target.
  ListeCibles->GetCible(CibleGrilleImprimante)->EcrireParametres();
}

void TCadreCibleGrille::CliquerCible(std::uint8_t numero) {
  if (!ACible(numero)) return;
  Cible = numero;
  AfficherCible();
}

void TCadreCibleGrille::ConfigurerImprimante() {
  TCibleRapport* c = ListeCibles == nullptr ? nullptr : ListeCibles->GetCible(CibleGrilleImprimante);
  if (c == nullptr) return;
  // Written before the dialog opens and read back only if it is confirmed. The printer change is
  // signalled only when LireParametres returns true, whereas the margins and the target are
  // signalled even after a cancel.
  c->EcrireParametres();
  if (DialogueConfiguration && DialogueConfiguration()) {
    if (c->LireParametres()) Signaler(SurChangementImprimante);
    ActualiserImprimante();
  }
  Signaler(LireMargesPhysiques);
  Signaler(SurChangementCible);
}

bool TCadreCibleGrille::SaisirCopies(const std::string& texte) {
  std::int32_t n = 0;
  TOptionsCibleImprimante* o = OptionsImprimante();
  // From 1 to 999: 0 and 1000 are refused, and both the option and the displayed text then stay as
  // they were.
  if (o == nullptr || !EntierSaisiPage(texte, n) || n < 1 || n > 999) return false;
  o->Copies = n;
  TexteCopies = std::to_string(n);
  return true;
}

void TCadreCibleGrille::CocherCopiesTriees(bool v) {
  if (TOptionsCibleImprimante* o = OptionsImprimante()) o->CopiesTriees = v;
}

void TCadreCibleGrille::ChoisirPapier(std::int32_t index) {
  TOptionsCibleImprimante* o = OptionsImprimante();
  if (o == nullptr || index < 0 || index >= static_cast<std::int32_t>(o->FormatsPapier.size())) return;
  IndexPapier = index;
  const std::uint16_t code = o->FormatsPapier[static_cast<std::size_t>(index)].Code;
  // Choosing the current paper again only sets the index; nothing is written or signalled.
  if (code == o->FormatPapier) return;
  o->FormatPapier = code;
  ListeCibles->GetCible(CibleGrilleImprimante)->EcrireParametres();
  Signaler(SurChangementImprimante);
  Signaler(SurChangementPage);
}

void TCadreCibleGrille::ChoisirFormat(std::uint8_t format) {
  TRenduImage* r = RenduCourant();
  if (r == nullptr || format > 3) return;
  r->Format = format;
  // The format is stored in the options before the parameters are written and the host is told, so
  // both work from the new value.
  EcrireParametresCourante();
  TailleActive = format == 3;
  Signaler(SurChangementCible);
  Signaler(SurChangementPage);
}

std::string TCadreCibleGrille::TexteTaille(bool largeur) const {
  const TRenduImage* r = RenduCourant();
  return r == nullptr ? std::string() : TexteTailleRendu(*r, *ecran_, largeur);
}

bool TCadreCibleGrille::SaisirTaille(bool largeur, const std::string& texte) {
  TRenduImage* r = RenduCourant();
  const bool pris = r != nullptr && SaisirTailleRendu(*r, *ecran_, largeur, texte);
  if (pris) {
    EcrireParametresCourante();
    Signaler(SurChangementPage);
  }
  // Signalled for a refused size too, whereas the page signal and the writing of the parameters
  // need an accepted one.
  Signaler(SurChangementCible);
  return pris;
}

void TCadreCibleGrille::ChoisirUnite(std::uint8_t unite) {
  if (TRenduImage* r = RenduCourant(); r != nullptr && unite <= 1) r->Unite = unite;
}

void TCadreCibleGrille::CocherVersionImprimable(bool v) {
  TOptionsCibleEmail* e = OptionsEmail();
  if (e == nullptr) return;
  e->DocumentImprimable = v;
  // Keeps at least one of the two boxes ticked. It goes through the other method rather than its
  // field so that AjusterActif is refreshed too. The calls cannot loop: they pass true, and
  // ticking a box never calls back.
  if (!v && !e->ApercuDansEditeur) CocherImageEmail(true);
  TypesDocumentActifs = e->DocumentImprimable;
}

void TCadreCibleGrille::CocherImageEmail(bool v) {
  TOptionsCibleEmail* e = OptionsEmail();
  if (e == nullptr) return;
  e->ApercuDansEditeur = v;
  // The mirror of the rule in CocherVersionImprimable; here the call also refreshes
  // TypesDocumentActifs.
  if (!v && !e->DocumentImprimable) CocherVersionImprimable(true);
  AjusterActif = e->ApercuDansEditeur;
}

void TCadreCibleGrille::CocherAjuster(bool v) {
  if (TOptionsCibleEmail* e = OptionsEmail()) e->AjusterDansEditeur = v;
}

void TCadreCibleGrille::ChoisirTypeDocument(std::uint8_t type) {
  if (TOptionsCibleEmail* e = OptionsEmail(); e != nullptr && type <= 1) e->TypeDocument = type;
}

void TCadreCibleGrille::CocherUnDocParRessource(bool v) {
  if (TOptionsCiblePDF* p = OptionsPDF()) p->UnDocumentParRessource = v;
}

void TCadreCibleGrille::CocherOuvertureDossier(bool v) {
  if (TOptionsCiblePDF* p = OptionsPDF()) p->OuvertureDossier = v;
}

// ---- Page

std::string TCadrePageGrille::LibellePied() const {
  return TraduitCadreGrille("FicImpressionEmploiPiedDePage") + " (" + TraduitCadreGrille("FicImpressionEmploiMax") +
         " " + std::to_string(LignesPiedMax) + " " + TraduitCadreGrille("FicImpressionEmploiLigne") + ") :";
}

void TCadrePageGrille::Initialiser(TRapport& rapport, std::function<void(const TApercuPageGrille&)> apercu,
                                   bool publication, std::function<void()> surChangement) {
  Rapport = &rapport, Apercu = std::move(apercu), ModePublication = publication;
  SurChangement = std::move(surChangement);
  TOptionsRapport& o = rapport.Options();
  // Publication clears the four flags in the report's own options, not just in the preview.
  if (publication) o.EnteteDate = o.EnteteNumPage = o.EnteteNomBase = o.EnteteNomEtablissement = false;
  // Needs Rapport and ModePublication set above: without a report it does nothing, and the mode
  // decides how the margins are computed.
  AppliquerMargesCible();
  MargesVisibles = EnteteVisible = !publication;
  // Needed for publication, where MargesMinimales signals the change but does not refresh the
  // preview.
  ActualiserApercu();
}

void TCadrePageGrille::AppliquerMargesCible() {
  if (Rapport == nullptr) return;
  if (ModePublication) {
    // Publication drops the margins in place and takes the smallest ones, whatever was entered
    // before.
    MargesMinimales();
    return;
  }
  // A margin is raised to the target's minimum but not lowered to it: with a minimum of 0.8, 0.5
  // is submitted as 0.8 and 2.0 as it is. SaisirMarge then applies the page limits.
  TMarges& m = Rapport->Options().Marges;
  for (int cote : {3, 1, 0, 2})
    SaisirMarge(cote, std::max(m.Valeurs[static_cast<std::size_t>(cote)], MargeMinimaleCible(Rapport->GetCible(), cote)));
  ActualiserApercu();
  if (SurChangement) SurChangement();
}

void TCadrePageGrille::MargesMinimales() {
  if (Rapport == nullptr) return;
  TMarges& m = Rapport->Options().Marges;
  for (int cote = 0; cote < 4; ++cote) {
    const double minimum = MargeMinimaleCible(Rapport->GetCible(), cote);
    // The target's minimum is itself held to at least 1: 0.4 gives 1.0 and 1.3 stays 1.3.
    m.Valeurs[static_cast<std::size_t>(cote)] = minimum >= 1.0 ? minimum : 1.0;
  }
  if (SurChangement) SurChangement();
}

// Stores the limited value without refreshing or signalling, which is left to the callers;
// AppliquerMargesCible can so set four margins and signal once.
void TCadrePageGrille::SaisirMarge(int cote, double valeur) {
  if (Rapport == nullptr || cote < 0 || cote > 3) return;
  Rapport->Options().Marges.Valeurs[static_cast<std::size_t>(cote)] =
      LimiterMargePage(*Rapport, Rapport->GetCible(), cote, valeur);
}

bool TCadrePageGrille::SaisirMargeTexte(int cote, const std::string& texte) {
  std::string t = texte;
  std::replace(t.begin(), t.end(), ',', '.');
  double v = 0;
  // The length is that of the whole text, separator included: "12,34" has 5 characters and is read
  // as 12.34, while "12.345" is refused for its length.
  if (t.size() > 5 || !ReelSaisiPage(t, v)) return false;
  SaisirMarge(cote, v);
  ActualiserApercu();
  if (SurChangement) SurChangement();
  return true;
}

std::string TCadrePageGrille::TexteMarge(int cote) const {
  if (Rapport == nullptr || cote < 0 || cote > 3) return {};
  return DeuxDecimalesPage(Rapport->Options().Marges.Valeurs[static_cast<std::size_t>(cote)]);
}

int TCadrePageGrille::CoteSuivant(int cote) {
  // The order is top, bottom, left, right, with the side numbers used in ValeursApercu (0 left, 1
  // top, 2 right, 3 bottom); -1 ends it after the right margin.
  switch (cote) {
    case 1: return 3;
    case 3: return 0;
    case 0: return 2;
    default: return -1;
  }
}

void TCadrePageGrille::CocherEntete(int quel, bool v) {
  if (Rapport == nullptr) return;
  TOptionsRapport& o = Rapport->Options();
  // The same order as the array in Entete: both must change together, or a box would show one flag
  // and set another.
  bool* drapeaux[] = {&o.EnteteDate, &o.EnteteNumPage, &o.EnteteNomBase, &o.EnteteNomEtablissement};
  if (quel < 0 || quel > 3) return;
  *drapeaux[quel] = v;
  ActualiserApercu();
}

bool TCadrePageGrille::Entete(int quel) const {
  if (Rapport == nullptr || quel < 0 || quel > 3) return false;
  const TOptionsRapport& o = Rapport->Options();
  const bool drapeaux[] = {o.EnteteDate, o.EnteteNumPage, o.EnteteNomBase, o.EnteteNomEtablissement};
  return drapeaux[quel];
}

bool TCadrePageGrille::SaisirPied(const std::vector<std::string>& lignes) {
  if (Rapport == nullptr || lignes.size() > static_cast<std::size_t>(LignesPiedMax)) return false;
  for (const std::string& l : lignes)
    if (LongueurUtf8Cadre(l) > static_cast<std::size_t>(LongueurLignePiedMax)) return false;
  // Stored only once each line has passed, so a refused footer leaves the previous one whole. An
  // empty list is accepted and clears the footer.
  Rapport->Options().LignesPied = lignes;
  ActualiserApercu();
  return true;
}

TApercuPageGrille TCadrePageGrille::ValeursApercu() const {
  TApercuPageGrille a;
  if (Rapport == nullptr) return a;
  const TOptionsRapport& o = Rapport->Options();
  const auto mm = [&](int cote) {
    // Tenths of the stored unit, with halves rounded away from zero: 1.25 becomes 12.5, then 13.
    return static_cast<std::int32_t>(std::lround(o.Marges.Valeurs[static_cast<std::size_t>(cote)] * 10.0));
  };
  a.MargeGauche = mm(0), a.MargeHaut = mm(1), a.MargeDroite = mm(2), a.MargeBas = mm(3);
  // The preview carries only the first footer line, though the report keeps them all.
  a.LibellePiedDePage = o.LignesPied.empty() ? std::string() : o.LignesPied.front();
  // The mode is tested again here because CocherEntete can set a flag after Initialiser has
  // cleared it.
  a.AfficheLaDate = o.EnteteDate && !ModePublication;
  a.AfficheLeNumeroPage = o.EnteteNumPage && !ModePublication;
  a.AfficheNomDeLabase = o.EnteteNomBase && !ModePublication;
  a.AfficheNomEtablissement = o.EnteteNomEtablissement && !ModePublication;
  return a;
}

void TCadrePageGrille::ActualiserApercu() {
  if (Apercu) Apercu(ValeursApercu());
}

}  // namespace brevanor
