/*
 * Carries a list report from its settings panel to a target or the preview.
 * AssocierImprimanteListe creates the targets first, so that LireOptions and EcrireOptions can
 * then move the panel's choices and the targets' options between the report and a property bag. A
 * column list enters through ImprimerLignes, which measures a trial page, sets the row count and
 * hands over to Lancer, where direct execution and preview part. Targets, wait box and preview are
 * asked of a services object held by reference, which must stay alive as long as the report uses
 * it. The rest names documents after their resources, reads the printable columns of the catalogue
 * and builds titles and level colours.
 */
#include "print/framework/RapportListe.h"

#include <algorithm>
#include <filesystem>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/people/Responsables.h"
#include "model/reference/Etablissements.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/OrganisateurColonnes.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

// Each class marked BV_CLASSE in the header has its definition here with its direct base, so a
// change of base class has to be made in both places.
BV_DEFINIR_CLASSE(TRapportZOK, TRapport)
BV_DEFINIR_CLASSE(TRapportListeZOK, TRapportZOK)
BV_DEFINIR_CLASSE(TRapportOldListeZOK, TRapportListeZOK)
BV_DEFINIR_CLASSE(TImprimableListeRessource, TImprimableOldListe)
namespace impression {
BV_DEFINIR_CLASSE(TListeRessources, TListe)
}

namespace {

// Returns an owned string rather than a view because callers pass temporaries, such as a name just
// concatenated. A text made only of blanks comes back empty.
std::string rlSansBlancs(std::string_view t) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
  return std::string(t);
}

// The catalogue key of a print column.
TLigneCatalogueColonne rlCle(std::uint8_t mode, std::uint8_t liste, std::string_view identifiant) {
  // Only the key fields are filled. CibleCatalogueImpression keeps the search on print columns,
  // and ListeColonnes tests the same three group fields again on each row it reads.
  TLigneCatalogueColonne cle;
  cle.Genre = mode;
  cle.Reserve = CibleCatalogueImpression;
  cle.NumeroListe = liste;
  cle.Identifiant = std::string(identifiant);
  return cle;
}

// A new node under the name, replacing what was there.
TProprietes& rlNoeud(TProprietes& sac, const std::string& nom) {
  // The empty bag is stored first and then read back, because the caller fills the node in place.
  // Replacing the old node also drops entries that are no longer written.
  sac.Modifier(nom, ValeurPropProprietes(CreerPossede<TProprietes>()));
  return *sac.Lire(nom).Proprietes();
}

}  // namespace

// ---- TRapportZOK

TTextesEnTeteRapport TextesEnTeteEcole(TNetBase* base, std::string_view cheminBase, bool traceCadre) {
  TTextesEnTeteRapport t;
  t.TraceCadre = traceCadre;
  if (base == nullptr) return t;
  // Establishment number 0 means that the base has no main one; the name then stays empty while
  // the file name is still filled in.
  if (const std::uint32_t principal = TEtablissement::NumeroPrincipal(base); principal != 0)
    t.Etablissement = TEtablissement::GetNom(base, principal);
  t.Base = std::filesystem::path(std::string(cheminBase)).filename().string();
  return t;
}

TRapportZOK::TRapportZOK(TContexteImpression& contexte, const TTextesEnTeteRapport& textes) : TRapport(contexte) {
  TOptionsRapport& o = Options();
  o.TexteEtablissement = textes.Etablissement;
  o.TexteBase = textes.Base;
  o.NomProduit = textes.Produit;
  o.TraceDebug = textes.TraceCadre;
}

// ---- TRapportListeZOK

TRapportListeZOK::TRapportListeZOK(TContexteImpression& contexte, const TTextesEnTeteRapport& textes,
                                   IServicesRapportListe& services)
    : TRapportZOK(contexte, textes), Services(services) {
  TOptionsRapport& o = Options();
  o.AvecPied = false;
  o.LignesPied.clear();
  // 0 is portrait and 1 landscape, the same values SetPortrait writes.
  o.Orientation = 0;
}

// Only the printable at index 0 is looked at, so the list must be added to the report before any
// other printable. An empty report and a first printable of another type both end in the
// exception.
TImprimableListe& TRapportListeZOK::GetImprimableListe() const {
  auto* i = NombreImprimables() > 0 ? dynamic_cast<TImprimableListe*>(GetImprimable(0)) : nullptr;
  if (i == nullptr) throw EExceptionImpression("TRapportListeZOK: no list printable");
  return *i;
}

void TRapportListeZOK::AssocierImprimanteListe(TPanneauReglagesImpression& panneau, TPossede<TCibleRapport> email,
                                               TOptionsCibleEmail* optionsEmail) {
  Panneau = &panneau;
  // The panel may still hold targets from an earlier binding, so they are removed before the new
  // ones are registered under their numbers.
  panneau.ViderCibles();
  panneau.AjouterCible(Services.CreerCibleImprimante(*this), CibleImpImprimante);
  panneau.AjouterCible(Services.CreerCiblePDF(*this), CibleImpPDF);
  if (email) panneau.AjouterCible(std::move(email), CibleImpEmail, optionsEmail);
  panneau.Rapport = this;
  // Setting the current number again makes the panel check it against the new targets: a panel
  // left on 2 (e-mail) falls back to the printer when no e-mail target was given.
  panneau.SetCible(panneau.NumeroCible());
  // Comes last because SetPortrait turns the picture sizes of the PDF and e-mail options, which
  // exist only once their targets are registered.
  SetPortrait(true);
}

void TRapportListeZOK::SetPortrait(bool portrait) {
  Options().Orientation = portrait ? 0 : 1;
  // Without a panel only the report's own orientation changes; there are no target options to
  // turn.
  if (Panneau == nullptr) return;
  const auto tourner = [portrait](TOptionsCibleImage* o) {
    if (o == nullptr) return;
    TRenduImage& r = o->RenduImage;
    // Sorting the two sides instead of swapping them makes the call repeatable: 800 x 600 becomes
    // 600 x 800 in portrait, and a second portrait call leaves it so.
    const std::int32_t petit = std::min(r.Largeur, r.Hauteur), grand = std::max(r.Largeur, r.Hauteur);
    r.Largeur = portrait ? petit : grand;
    r.Hauteur = portrait ? grand : petit;
  };
  tourner(Panneau->OptionsDuPDF());
  tourner(Panneau->OptionsDeLEmail());
  // The panel lays the page out again and gives the organiser its printed width.
  Panneau->SetPortrait(portrait);
}

void TRapportListeZOK::LireOptions(TProprietes& sac) {
  // Assumes a whole reading; LireOptionsInterface sets it back to false when a base property is
  // missing.
  Lues = true;
  try {
    LireOptionsInterface(sac);
  } catch (...) {
    // The panel is refreshed before the error passes on, so it shows whatever was already read
    // into it.
    if (Panneau != nullptr) Panneau->ActualiserControles();
    throw;
  }
  if (Panneau != nullptr) Panneau->ActualiserControles();
}

void TRapportListeZOK::LireOptionsInterface(TProprietes& sac) {
  try {
    TRapport::LireOptions(sac);
  } catch (const EExceptionProprieteInexistante&) {
    // A missing property is not an error here: the flag records it and the reading goes on with
    // the panel's own nodes. Other exceptions go up to LireOptions.
    Lues = false;
  }
  if (Panneau == nullptr) return;
  // A stored number outside 0 to 2 falls back to the selection: 7 would otherwise be cast to a
  // choice the panel has no entry for, its Choix array having three.
  const std::int32_t choix = sac.LireEntier("OptionsInterface.ChoixDonnees", ChoixImpSelection);
  Panneau->SetChoixDonnees(choix >= ChoixImpSelection && choix <= ChoixImpTout ? static_cast<std::uint8_t>(choix)
                                                                                : ChoixImpSelection);
  // A number without a target gives the printer.
  Panneau->SetCible(sac.LireEntier("OptionsInterface.CibleImpression", CibleImpImprimante));
  // A bag without this node leaves the targets' options as they are.
  if (sac.Existe("OptionsCibles")) {
    const TypeValeurProp noeud = sac.Lire("OptionsCibles");
    if (TProprietes* p = noeud.Proprietes()) Panneau->Cibles.LireOptions(*p);
  }
}

bool TRapportListeZOK::EcrireOptions(TProprietes& sac) {
  const bool ecrit = TRapport::EcrireOptions(sac);
  if (Panneau == nullptr) return ecrit;
  // Without a panel this point is not reached, and nodes already in the bag are left untouched.
  // The result returned is that of the base writing alone.
  TProprietes& interface = rlNoeud(sac, "OptionsInterface");
  interface.Modifier("ChoixDonnees", ValeurPropEntier(Panneau->ChoixDonnees()));
  interface.Modifier("CibleImpression", ValeurPropEntier(Panneau->NumeroCible()));
  Panneau->Cibles.EcrireOptions(rlNoeud(sac, "OptionsCibles"));
  return ecrit;
}

void TRapportListeZOK::DebuterTraitement(bool avecJauge) {
  // One wait box at a time: a second start closes the first box before opening its own.
  if (PatienceOuverte) TerminerTraitement();
  Progression = Services.OuvrirPatience(TraduireOuCle("WinImpressionCommunListeZOKTraitementEnCours"),
                                        avecJauge ? OptionsPatienceJauge : OptionsPatienceDefilement);
  // Set only after the opening succeeded, so that a failed opening does not lead
  // TerminerTraitement to close a box that was never opened.
  PatienceOuverte = true;
  AfficherProgression();
}

void TRapportListeZOK::TerminerTraitement() {
  MasquerProgression();
  // The report lets go of the progress object before the box is closed, since the pointer is valid
  // only until FermerPatience. Calling this method with no box open closes nothing.
  Progression = nullptr;
  if (PatienceOuverte) Services.FermerPatience();
  PatienceOuverte = false;
}

bool TRapportListeZOK::Apercu() {
  const bool ok = Services.Apercu(*this, NumeroCible(), Confirmation);
  // The copies are passed on whether or not the preview was closed with OK. Only the printer
  // target carries TOptionsCibleImprimante, hence the checked cast.
  if (NumeroCible() == CibleImpImprimante && GetCible() != nullptr)
    if (const auto* o = dynamic_cast<const TOptionsCibleImprimante*>(GetCible()->Options.get()))
      Services.ActualiserCopies(o->Copies);
  return ok;
}

bool TRapportListeZOK::Lancer(bool apercu) {
  try {
    // Asked before anything is laid out, so a refusal leaves nothing to undo. For a preview the
    // same dialog is handed to the preview window instead, to be shown before sending.
    if (!apercu && Confirmation && !Confirmation()) return false;
    // A title already set on the report wins; the list's title only fills an empty one.
    if (Options().TitreRapport.empty()) Options().TitreRapport = GetOptionsListe().Titre;
    GetImprimableListe().AppliquerPolices();
    if (!apercu) return Executer();
    bool ok = false;
    try {
      Preparer();
      // The progress is hidden once the layout is done, before the modal preview takes over.
      MasquerProgression();
      ok = Apercu();
    } catch (...) {
      // TerminerCible matches Preparer on both ways out. On an error the outer handler then also
      // ends the report before the exception reaches the caller.
      TerminerCible();
      throw;
    }
    TerminerCible();
    return ok;
  } catch (...) {
    Terminer();
    throw;
  }
}

// ---- TRapportOldListeZOK

TRapportOldListeZOK::~TRapportOldListeZOK() { LibererMesure(); }

// Hides the base method of the same name, which takes an index; hence the qualified
// TRapport::GetImprimable(0) inside.
TImprimableOldListe& TRapportOldListeZOK::GetImprimable() const {
  auto* i = NombreImprimables() > 0 ? dynamic_cast<TImprimableOldListe*>(TRapport::GetImprimable(0)) : nullptr;
  if (i == nullptr) throw EExceptionImpression("TRapportOldListeZOK: no column list printable");
  return *i;
}

TOrganisateurColonnes* TRapportOldListeZOK::GetListeParametrable() const {
  return Panneau != nullptr ? Panneau->Organisateur : nullptr;
}

void TRapportOldListeZOK::CalculerEspaceColonnes() {
  // Both checks come before the guard below is built, so a report without a column list or a
  // target fails with its state unchanged.
  TImprimableOldListe& imprimable = GetImprimable();
  TCibleRapport* cible = GetCible();
  if (cible == nullptr) throw EExceptionImpression("TRapportOldListeZOK: no target");
  // In every case: pages freed, columns defined again with the page width known, no current
  // printable, no documents.
  struct Nettoyer {
    TRapportOldListeZOK& rapport;
    TImprimableOldListe& imprimable;
    TCibleRapport& cible;
    ~Nettoyer() {
      rapport.LibererPages(false);
      imprimable.ViderColonnesListe();
      // Without a converter the page width is unknown and the columns cannot be defined, so they
      // stay empty.
      if (rapport.Contexte.Convertisseur) {
        // A destructor is noexcept by default: an exception leaving it would end the program, even
        // when no other error is under way.
        try {
          imprimable.DefinirColonnes();
        } catch (...) {
          // The error of the measure leaves first; the next run defines the columns again.
        }
      }
      // Documents recorded by the trial page must not remain in the target when the real run
      // starts.
      cible.Documents.Vider();
    }
  } nettoyer{*this, imprimable, *cible};
  // The guard already stands at this point, so a failure in any step from here on is cleaned up.
  // The order matters: the page exists before the converter is made, the fonts are applied with
  // that converter in place, and the rows per page are computed after the trial printing.
  NouvellePage(true);
  Contexte.Convertisseur = cible->CreerConvertisseurUnites();
  imprimable.AppliquerPolices();
  Imprimer(true);
  imprimable.CalculerLignesParPage();
}

bool TRapportOldListeZOK::SetNombreLignes(std::int32_t n) {
  // Refused before the costly measure. The method either throws or returns true, so ImprimerLignes
  // always goes on to Lancer when it returns.
  if (n <= 0) throw EExceptionImpressionAucuneDonnee(TraduireOuCle("ImpressionMecanismeAucuneDonneeAImprimer"));
  CalculerEspaceColonnes();
  GetImprimable().SetNombreLignes(n);
  return true;
}

bool TRapportOldListeZOK::ImprimerLignes(std::int32_t n, bool apercu) { return SetNombreLignes(n) && Lancer(apercu); }

void TRapportOldListeZOK::PreparerMesure() {
  // The previous page is dropped first: if the report now has no target, LargeurTexteCible gives 0
  // rather than widths of the former target.
  LibererMesure();
  TCibleRapport* cible = GetCible();
  if (cible == nullptr) return;
  PageMesure = cible->CreerPage();
  ConvertisseurPageMesure = cible->CreerConvertisseurUnites();
  const TPoliceImpression& p = GetImprimable().Options().Police;
  TDessinImp::AppliquerPolice(PageMesure->Police, p.Nom, p.TailleSouhaitee, *ConvertisseurPageMesure);
}

std::int32_t TRapportOldListeZOK::LargeurTexteCible(std::string_view texte) const {
  if (!PageMesure || !ConvertisseurPageMesure) return 0;
  // Tenths of a millimetre are hundredths of a centimetre.
  return ArrondiImp(ConvertisseurPageMesure->PixelsXEnDixiemesMm(PageMesure->LargeurTexte(texte)));
}

void TRapportOldListeZOK::LibererMesure() {
  PageMesure.reset();
  ConvertisseurPageMesure.reset();
}

// ---- Per-resource lists

std::string TNomsRessourcesBase::NomProfesseur(std::uint32_t n) { return TAccesProfesseurs::GetNomFormate(Base, n, 2); }
std::string TNomsRessourcesBase::NomGroupe(std::uint32_t n) { return TAccesGroupes::GetNom(Base, n); }
std::string TNomsRessourcesBase::NomClasse(std::uint32_t n) { return TAccesClasses::GetNom(Base, n); }
std::string TNomsRessourcesBase::NomPartie(std::uint32_t n) { return TAccesPartiesDeClasse::GetNomFormate(Base, n, 3); }
std::string TNomsRessourcesBase::NomPrenomEleve(std::uint32_t n) { return eleve::GetNomPrenom(Base, n); }

std::string TNomsRessourcesBase::DateNaissanceEleve(std::uint32_t n) {
  TypeEleve e;
  // An unreadable record and a date of 0 are treated alike: no text, rather than a formatted date
  // that means nothing.
  if (!TEleve::LireArticle(Base, n, e) || e.Date == 0) return {};
  return periodes::TexteDateCourte(e.Date);
}

std::string TNomsRessourcesBase::NomResponsable(std::uint32_t n) {
  TypeResponsable r;
  return TAccesResponsables::LireArticle(Base, n, r) ? LireTexteCourt(&r.Nom) : std::string();
}

std::string TNomsRessourcesBase::PrenomsResponsable(std::uint32_t n) {
  TypeResponsable r;
  return TAccesResponsables::LireArticle(Base, n, r) ? LireTexteCourt(&r.Prenoms) : std::string();
}

std::string NomDocumentRessource(INomsRessourcesImp& noms, const TRessourceImp& ressource) {
  const auto [n, genre] = ressource;
  switch (genre) {
    case GenreImpProfesseur: return noms.NomProfesseur(n);
    case GenreImpGroupe: return noms.NomGroupe(n);
    case GenreImpClasse: return noms.NomClasse(n);
    case GenreImpPartie: return noms.NomPartie(n);
    case GenreImpEleve: return noms.NomPrenomEleve(n) + " " + noms.DateNaissanceEleve(n);
    // Trimmed because either part may be empty: no surname and "Anne" gives "Anne" without the
    // joining space.
    case GenreImpResponsable: return rlSansBlancs(noms.NomResponsable(n) + " " + noms.PrenomsResponsable(n));
    default: return {};
  }
}

std::string NomDocumentDePage(INomsRessourcesImp* noms, std::int32_t page, bool& nouveau,
                              const std::function<std::optional<TRessourceImp>(std::int32_t page)>& ressource) {
  nouveau = false;
  const std::optional<TRessourceImp> r = ressource(page);
  if (!r) return {};
  // Page 1 is tested first so that page 0 is never asked for. With resources A, A, B on pages 1 to
  // 3, the flag is true, false, true. It is set even without a name source, so documents still
  // split where the resource changes.
  nouveau = page == 1 || ressource(page - 1) != r;
  return noms != nullptr ? NomDocumentRessource(*noms, *r) : std::string();
}

std::string TImprimableListeRessource::GetNomDocument(std::int32_t page, bool& nouveau) {
  return NomDocumentDePage(Noms, page, nouveau, [this](std::int32_t p) { return RessourceDeLaPage(p); });
}

namespace impression {

// The list starts with an empty set of columns; its row count comes from Table, which LignesFinies
// compares with the current row.
TListeRessources::TListeRessources(const TTableRessourcesImp& table)
    : TListe(CreerPossede<TColonnesImprimableListe>()) {
  Table.AjouterTable(table);
}

TRessourceImp TListeRessources::RessourceCourante() const {
  // A negative row means that no row is current yet; it is answered like the end of the list, so
  // the table is never read outside its rows.
  if (LignesFinies() || LigneCourante < 0) return {0, 0};
  return {Table.GetNumero(LigneCourante), Table.GetGenre(LigneCourante)};
}

}  // namespace impression

// ---- Printable columns

TypeListeInfosColonneImp TInfosColonneImp::ListeColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                         std::uint8_t liste,
                                                         const TConvertisseurUnitesImp& imprimante) {
  TypeListeInfosColonneImp colonnes;
  // The catalogue's position is shared with its other users, so it is saved before the walk and
  // restored after it.
  catalogue.EmpilerPosition();
  std::uint32_t numero = 0;
  for (TStatutCatalogue s = catalogue.Chercher(rlCle(mode, liste, {}), numero); s != TStatutCatalogue::Absent;
       s = catalogue.Suivant(numero)) {
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    // The search may land on a row that is not an exact match, so even the first row is checked.
    // Leaving at the first foreign row relies on the rows of one mode, target and list being
    // adjacent.
    if (l.Genre != mode || l.Reserve != CibleCatalogueImpression || l.NumeroListe != liste) break;
    constexpr std::uint8_t bits = BitColonnePeutEtreAffichee | BitColonneAffichee;
    // Both bits are required: a column that may be shown but is switched off is left out. A
    // bounded width of 100 is converted as 102 screen pixels.
    if ((l.Options & bits) == bits)
      colonnes.push_back({l.Identifiant, imprimante.EcranVersPixelsX(LargeurCatalogueBornee(l.Largeurs[0]) + 2)});
  }
  catalogue.DepilerPosition();
  return colonnes;
}

bool TInfosColonneImp::ChercherColonne(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                                       std::string_view identifiant, std::uint32_t& numero) {
  // Identifiers that share their first 30 characters find the same column. A near match counts as
  // not found, unlike in ListeColonnes.
  return catalogue.Chercher(rlCle(mode, liste, identifiant.substr(0, 30)), numero) == TStatutCatalogue::Exact;
}

bool TInfosColonneImp::ColonneExiste(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                                     std::string_view identifiant) {
  std::uint32_t numero = 0;
  return ChercherColonne(catalogue, mode, liste, identifiant, numero);
}

// ---- List tools

void TOutilsListe::CouleurNiveau(std::int32_t niveau, bool noirEtBlanc, const TJeuxCouleurs& jeu, TColor& fond,
                                 TColor& texte) {
  // Defaults set first cover the black and white case as well as levels outside 1 to 3, such as 0
  // or 4.
  fond = clWhite;
  texte = clBlack;
  if (noirEtBlanc) return;
  switch (niveau) {
    case 1: fond = jeu.Claire; break;
    case 2: fond = jeu.Moyen2; break;
    case 3:
      fond = jeu.Sombre;
      texte = clWhite;
      break;
    default: break;
  }
}

// A complete year takes the translated wording and ignores Nom. Otherwise "Classes" with the name
// " Trimestre 1 " gives "Classes (Trimestre 1)".
std::string TOutilsListe::TitreAvecPeriode(std::string_view titre, const std::optional<TPeriodeTitreImp>& periode) {
  if (!periode) return std::string(titre);
  const std::string nom =
      periode->AnneeComplete ? TraduireOuCle("WinPeriodeAnneeComplete") : rlSansBlancs(periode->Nom);
  return std::string(titre) + " (" + nom + ")";
}

// A count of 0 or less returns the text unchanged; "a" with "-" and 3 gives "a---".
std::string TOutilsListe::Repeter(std::string_view texte, std::string_view repete, std::int32_t n) {
  std::string r(texte);
  for (std::int32_t i = 0; i < n; ++i) r += repete;
  return r;
}

bool ApercuOuImpressionRapport(TRapport& rapport, std::uint8_t cible, bool apercu, IServicesRapportListe& services) {
  const std::string texte =
      TraduireOuCle(apercu ? "ImpressionMecanismeTxtCibleApercu" : "ImpressionMecanismeTxtCibleImpression") + " " +
      TraduireOuCle("ImpressionMecanismeEnCours");
  // The wait box is closed and the report let go of it whatever ends the run.
  struct TPatience {
    TRapport& Rapport;
    IServicesRapportListe& Services;
    ~TPatience() {
      Rapport.Progression = nullptr;
      Services.FermerPatience();
    }
  } patience{rapport, services};
  // The guard is built before the box opens, so FermerPatience is called even if the opening
  // throws.
  rapport.Progression = services.OuvrirPatience(texte, OptionsPatienceJauge);
  if (!apercu) return rapport.Executer();
  struct TFinCible {
    TRapport& Rapport;
    ~TFinCible() { Rapport.TerminerCible(); }
  } fin{rapport};
  // The preview needs a laid-out report, so the wait box covers only this step and is closed
  // before the modal window opens. On return the guards run in reverse order: the target is ended
  // first, then the progress is cleared and FermerPatience called again.
  rapport.Preparer();
  rapport.Progression = nullptr;
  services.FermerPatience();
  return services.Apercu(rapport, cible, {});
}

}  // namespace brevanor
