/*
 * Turns the user's choices about a column export into a configured exporter and sink. Choosing a
 * kind builds its exporter through a factory and refills the chosen keys, the available keys and
 * the period row. The edits that follow change only this object's fields; the preview and the
 * export push them into the exporter just before running it. Options are read from the caller's
 * bag at the start and written back on closing, while the last accepted kind lives in a context
 * shared by reference. Without a current kind, the preview is empty and the export returns -1.
 */
#include "exchange/columns/ModeleExportationEnColonnes.h"

#include <algorithm>
#include <filesystem>

#include "core/objects/Traduction.h"
#include "exchange/columns/ExportsCours.h"
#include "exchange/columns/ExportsEleves.h"
#include "exchange/columns/ExportsServices.h"
#include "model/courses/Calendriers.h"
#include "model/orders/Genres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

// The factory captures the two pointers by value, so base and services must outlive the model.
// Each call makes a fresh exporter that reads the bag it is given, or none. The class name is not
// derived from T: the two must be kept in step by hand.
template <class T>
TModeleExportationEnColonnes::TGenre modeleGenre(const char* classe, TNetBase* base, TServicesExportRessources* s) {
  return {classe, [base, s](const TProprietes* sac) -> std::unique_ptr<TExportationEnColonnes> {
            return std::make_unique<T>(base, s, sac);
          }};
}

// The services displays of the two services kinds.
bool modeleAffichageServices(TServicesExportRessources& s, std::span<const TAffichageServices> affichages) {
  return std::any_of(affichages.begin(), affichages.end(),
                     [&](const TAffichageServices& a) { return s.EstAffichageCourant(a.Groupe, a.Onglet, a.Affichage); });
}

}  // namespace

TModeleExportationEnColonnes::TModeleExportationEnColonnes(TNetBase* base, TServicesExportRessources* services,
                                                           TContexteExportColonnes& contexte, bool avecEleves)
    : base_(base), services_(services), contexte_(contexte) {
  // The position in this list is the index the dialog works with, and index 0 is the final
  // fallback of the opening choice. The class names are also the keys of the per-kind bags and the
  // value kept as last kind, so renaming one loses what was remembered under it.
  genres_ = {modeleGenre<TExportEnColonnesMatiere>("TExportEnColonnesMatiere", base, services),
             modeleGenre<TExportEnColonnesProfesseur>("TExportEnColonnesProfesseur", base, services),
             modeleGenre<TExportEnColonnesGroupe>("TExportEnColonnesGroupe", base, services),
             modeleGenre<TExportEnColonnesClasse>("TExportEnColonnesClasse", base, services),
             modeleGenre<TExportEnColonnesSalle>("TExportEnColonnesSalle", base, services),
             modeleGenre<TExportEnColonnesCours>("TExportEnColonnesCours", base, services),
             modeleGenre<TExportEnColonnesServicesParDiscipline>("TExportEnColonnesServicesParDiscipline", base, services),
             modeleGenre<TExportEnColonnesServicesParClasse>("TExportEnColonnesServicesParClasse", base, services)};
  // Added last, so the indices of the other kinds are the same with or without students.
  if (avecEleves) genres_.push_back(modeleGenre<TExportEnColonnesEleve>("TExportEnColonnesEleve", base, services));
  // The remembered weeks and period: those of the base's current period.
  if (base_ != nullptr && base_->Contexte() != nullptr) {
    // Without a base or a context, the else branch remembers the whole year, and the remembered
    // period number stays 0.
    const TDomaineAffiche& d = DomaineAffiche(*base_->Contexte(), base_->GetNumero());
    periodeSouvenue_ = d.PeriodeCourante;
    semainesSouvenues_ = SemainesDePeriode(base_, d.PeriodeCourante);
  } else {
    semainesSouvenues_ = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  Periode = periodeSouvenue_;
  SemainesPeriode = semainesSouvenues_;
  // One inner list per calendar, in the order of index 0. The period rows are numbered by walking
  // these lists in sequence, so every method that maps a row to a period must walk them the same
  // way.
  if (TNetGenre* calendriers = TCalendrier::Table(base_))
    for (const std::uint32_t c : NumerosSelonIndex(calendriers, 0))
      periodes_.push_back(TPeriode::PeriodesDuCalendrier(base_, c, true));
}

TModeleExportationEnColonnes::~TModeleExportationEnColonnes() = default;

void TModeleExportationEnColonnes::DefinirProprietes(TProprietes* options) {
  options_ = options;
  // Defaults are set before the early return, so a missing bag or a bag without "OPTIONS" leaves a
  // complete, known state rather than the values of an earlier call.
  AvecEntete = false;
  NomsComplets = false;
  Dossier.clear();
  Separateur = '\t';
  SeparateurRessource = "+";
  Format = TFormatExport::Texte;
  if (options_ == nullptr || !options_->Existe("OPTIONS")) return;
  AvecEntete = options_->LireBooleen("OPTIONS.AVECENTETE", false);
  NomsComplets = options_->LireBooleen("OPTIONS.EXPORTNOMSCOMPLETS", false);
  Dossier = options_->LireChaine("OPTIONS.CHEMINPARDEFAUT", "");
  std::error_code ec;
  // A remembered folder that no longer exists is dropped, which lets the file name proposal fall
  // back on the base's folder. The error_code overload keeps an unreachable path from throwing.
  if (!Dossier.empty() && !std::filesystem::is_directory(Dossier, ec)) Dossier.clear();
  const std::string separateur = options_->LireChaine("OPTIONS.SEPARATEUR", "\t");
  // Only the first character counts; an empty stored text gives a tab, since there would be no
  // character to take.
  Separateur = separateur.empty() ? '\t' : separateur[0];
  SeparateurRessource = platform::PremiersCaracteres(options_->LireChaine("OPTIONS.SEPARATEURRESSOURCE", "+"), 2);
  Format = FormatDeNomClasse(options_->LireChaine("OPTIONS.CLASSSOURCEEXPORT", NomClasseSource(TFormatExport::Texte)));
}

// ---- Kinds -----------------------------------------------------------------------------

std::vector<std::string> TModeleExportationEnColonnes::TitresGenres() const {
  std::vector<std::string> titres;
  for (const TGenre& g : genres_) {
    std::string titre;
    // The title is a method of the exporter, so a temporary one is made without a bag just to ask
    // for it; the current kind is untouched.
    g.Creer(nullptr)->Titre(titre);
    titres.push_back(titre);
  }
  return titres;
}

// Compares without regard to case and gives -1 for an unknown name, including the empty one of a
// context where nothing has been chosen yet.
int TModeleExportationEnColonnes::IndiceGenre(const std::string& classe) const {
  for (std::size_t i = 0; i < genres_.size(); ++i)
    if (MemeTexteSansCasse(genres_[i].Classe, classe)) return static_cast<int>(i);
  return -1;
}

int TModeleExportationEnColonnes::GenreALOuverture(int genreAffichage) const {
  // Indexed by display genre, whose order differs from that of the offered kinds: 2 is classes
  // here, while index 2 of the list is groups. Hence the lookup by name.
  static constexpr const char* parAffichage[] = {"TExportEnColonnesMatiere", "TExportEnColonnesProfesseur",
                                                 "TExportEnColonnesClasse",  "TExportEnColonnesEleve",
                                                 "TExportEnColonnesGroupe",  "TExportEnColonnesSalle",
                                                 "TExportEnColonnesCours"};
  if (genreAffichage >= 0 && genreAffichage < 7) {
    const int i = IndiceGenre(parAffichage[genreAffichage]);
    // Students (3) are not found when the model was built without them; the search then goes on
    // with the services displays and the last kind.
    if (i >= 0) return i;
  }
  if (services_ != nullptr) {
    if (modeleAffichageServices(*services_, TExportEnColonnesServicesParDiscipline::Affichages()))
      return IndiceGenre("TExportEnColonnesServicesParDiscipline");
    if (modeleAffichageServices(*services_, TExportEnColonnesServicesParClasse::Affichages()))
      return IndiceGenre("TExportEnColonnesServicesParClasse");
  }
  const int dernier = IndiceGenre(contexte_.DernierGenre);
  return dernier >= 0 ? dernier : 0;
}

bool TModeleExportationEnColonnes::Choisir(int indice, std::string& refus) {
  refus.clear();
  // Any index outside the list, not just -1, clears the kind and both column lists, and counts as
  // accepted.
  if (indice < 0 || indice >= static_cast<int>(genres_.size())) {
    genre_.reset();
    indice_ = -1;
    Choisies.clear();
    Disponibles.clear();
    return true;
  }
  // The kind's bag is looked up under its class name; without one the exporter is made with a null
  // bag. Replacing the current exporter destroys the previous one.
  const auto creer = [&](int i) {
    const TProprietes* sac = nullptr;
    TypeValeurProp valeur;
    if (options_ != nullptr && options_->Trouver(genres_[static_cast<std::size_t>(i)].Classe, valeur))
      sac = valeur.Proprietes();
    genre_ = genres_[static_cast<std::size_t>(i)].Creer(sac);
    indice_ = i;
  };
  creer(indice);
  // The exporter must exist before it can be asked, so the previous kind is already gone when a
  // refusal comes.
  if (!genre_->PeutExporter(refus)) {
    const int dernier = IndiceGenre(contexte_.DernierGenre);
    // The last kind is tried once. If kind 3 refuses and the last was 1, kind 1 is chosen; should
    // 1 refuse too, the inner call finds the last kind equal to its own index and leaves none,
    // which ends the recursion. The inner message goes to a throwaway string so that the caller
    // gets the reason for the kind it asked for.
    if (dernier >= 0 && dernier != indice) {
      std::string ignore;
      (void)Choisir(dernier, ignore);
    } else {
      genre_.reset();
      indice_ = -1;
      Choisies.clear();
      Disponibles.clear();
    }
    return false;
  }
  // Written only after acceptance, so a refused kind never becomes the one to fall back on.
  contexte_.DernierGenre = genres_[static_cast<std::size_t>(indice)].Classe;
  // The chosen keys must be copied first, because the available list is computed as what they
  // leave out. The period row is also found anew, since its numbering depends on the kind.
  genre_->CopierColonnesDans(Choisies);
  RemplirListesChamps();
  RemplirPeriodes();
  return true;
}

// Tests that the option is present in the exporter's own bag, not its value; false without a kind.
// This is how a kind declares which settings apply to it.
bool TModeleExportationEnColonnes::AvecOption(const char* nom) const {
  return genre_ != nullptr && genre_->Options->Existe(nom);
}

// ---- Columns ---------------------------------------------------------------------------

void TModeleExportationEnColonnes::RemplirListesChamps() {
  Disponibles.clear();
  if (genre_ == nullptr) return;
  // Walks the declared fields, so a key that is removed from the chosen ones returns to its
  // declared place, not to the end.
  for (int i = 0; i < genre_->NombreChamps(); ++i) {
    const std::string cle = genre_->Cle(i);
    if (std::none_of(Choisies.begin(), Choisies.end(), [&](const std::string& c) { return MemeTexteSansCasse(c, cle); }))
      Disponibles.push_back(cle);
  }
}

void TModeleExportationEnColonnes::Ajouter(const std::vector<int>& selection) {
  // The indices refer to the available list as it was shown, so it is rebuilt only after the loop.
  // Indices out of range are skipped.
  for (const int i : selection)
    if (i >= 0 && i < static_cast<int>(Disponibles.size())) Choisies.push_back(Disponibles[static_cast<std::size_t>(i)]);
  RemplirListesChamps();
}

void TModeleExportationEnColonnes::Retirer(const std::vector<int>& selection) {
  // Builds a new list instead of erasing in place, which would shift the rows that the remaining
  // indices point to.
  std::vector<std::string> restent;
  for (std::size_t i = 0; i < Choisies.size(); ++i)
    if (std::find(selection.begin(), selection.end(), static_cast<int>(i)) == selection.end())
      restent.push_back(Choisies[i]);
  Choisies = std::move(restent);
  RemplirListesChamps();
}

void TModeleExportationEnColonnes::Tous() {
  // Starts again from the declared order: any order the user had arranged is lost.
  Choisies.clear();
  if (genre_ != nullptr)
    for (int i = 0; i < genre_->NombreChamps(); ++i) Choisies.push_back(genre_->Cle(i));
  RemplirListesChamps();
}

void TModeleExportationEnColonnes::Aucun() {
  Choisies.clear();
  RemplirListesChamps();
}

int TModeleExportationEnColonnes::Monter(int ligne) {
  // A row that cannot move is returned unchanged, so the caller can select the result in either
  // case. Row 2 gives 1; row 0 stays 0.
  if (ligne <= 0 || ligne >= static_cast<int>(Choisies.size())) return ligne;
  std::swap(Choisies[static_cast<std::size_t>(ligne)], Choisies[static_cast<std::size_t>(ligne - 1)]);
  return ligne - 1;
}

int TModeleExportationEnColonnes::Descendre(int ligne) {
  if (ligne < 0 || ligne + 1 >= static_cast<int>(Choisies.size())) return ligne;
  std::swap(Choisies[static_cast<std::size_t>(ligne)], Choisies[static_cast<std::size_t>(ligne + 1)]);
  return ligne + 1;
}

TModeleExportationEnColonnes::TBoutons TModeleExportationEnColonnes::Boutons(
    const std::vector<int>& disponiblesChoisis, const std::vector<int>& choisiesChoisies) const {
  TBoutons b;
  b.Ajouter = !disponiblesChoisis.empty();
  b.Retirer = !choisiesChoisies.empty();
  b.Tous = !Disponibles.empty();
  b.Aucun = !Choisies.empty();
  // Moving needs exactly one selected row that is not already at the edge. With 4 chosen columns,
  // row 3 can go up but not down.
  b.Monter = choisiesChoisies.size() == 1 && choisiesChoisies[0] > 0;
  b.Descendre = choisiesChoisies.size() == 1 && choisiesChoisies[0] + 1 < static_cast<int>(Choisies.size());
  b.Exporter = !Choisies.empty();
  return b;
}

// ---- Options ---------------------------------------------------------------------------

std::string TModeleExportationEnColonnes::ChoisirSeparateur(char tag, const std::string& autre) {
  // Picking a separator implies delimited text, whatever format was set before.
  Format = TFormatExport::Texte;
  if (tag != 0) {
    Separateur = tag;
    return autre;
  }
  // With tag 0, ";x" sets ';' and returns ";x" whole; an empty text sets '?' and returns "?", so a
  // separator always exists.
  const std::string texte = autre.empty() ? std::string("?") : autre;
  Separateur = texte[0];
  return texte;
}

void TModeleExportationEnColonnes::ChoisirFormat(TFormatExport format) { Format = format; }

const char* TModeleExportationEnColonnes::NomClasseSource(TFormatExport format) {
  switch (format) {
    case TFormatExport::DBase: return "TSourceExportDBaseConfigurationExterne";
    case TFormatExport::Fixe: return "TSourceExportTxtColonnesFixesConfigurationExterne";
    case TFormatExport::Texte: break;
  }
  // These names are stored in the options bag and read back by the inverse function, so changing
  // one makes older bags fall back to delimited text.
  return "TSourceExportTxtConfigurationExterne";
}

TFormatExport TModeleExportationEnColonnes::FormatDeNomClasse(const std::string& nom) {
  if (MemeTexteSansCasse(nom, NomClasseSource(TFormatExport::DBase))) return TFormatExport::DBase;
  if (MemeTexteSansCasse(nom, NomClasseSource(TFormatExport::Fixe))) return TFormatExport::Fixe;
  // An unknown or empty name gives delimited text.
  return TFormatExport::Texte;
}

// ---- Periods ---------------------------------------------------------------------------

void TModeleExportationEnColonnes::RemplirPeriodes() { LignePeriode = LignePeriodeSelectionnee(); }

std::vector<std::string> TModeleExportationEnColonnes::LignesPeriodes() const {
  std::vector<std::string> lignes;
  const bool avecNumero = AvecOption("NUMEROPERIODE");
  // The whole-year row exists only for kinds without a period number. It shifts all the period
  // rows by one, which the two row methods below allow for with their starting value.
  if (!avecNumero) lignes.push_back(TexteTraduit("FicExportAnneeComplete"));
  for (const auto& calendrier : periodes_)
    for (const std::uint32_t p : calendrier)
      lignes.push_back(avecNumero ? TPeriode::GetNom(base_, p) : TexteTraduit("FicExportAnneeComplete"));
  return lignes;
}

int TModeleExportationEnColonnes::LignePeriodeSelectionnee() const {
  const bool avecNumero = AvecOption("NUMEROPERIODE");
  const bool annee = semainesSouvenues_ == TypeDomaineHebdomadaire::AnneeEntiere();
  // The whole year is row 0 where that row exists; a kind that needs a period number has no such
  // row, so nothing is selected.
  if (annee) return avecNumero ? -1 : 0;
  int ligne = avecNumero ? 0 : 1;
  for (const auto& calendrier : periodes_)
    for (const std::uint32_t p : calendrier) {
      // Both number and weeks must match. With calendars {A, B} and {C}, C is row 2 for a kind
      // with period numbers and row 3 for the others.
      if (p == periodeSouvenue_ && TPeriode::GetDomaine(base_, p) == semainesSouvenues_) return ligne;
      ++ligne;
    }
  return -1;
}

void TModeleExportationEnColonnes::ChoisirLignePeriode(int ligne) {
  LignePeriode = ligne;
  // The whole year is set first and stands when no period has that row: row 0 of a kind without
  // period numbers, or -1.
  SemainesPeriode = TypeDomaineHebdomadaire::AnneeEntiere();
  Periode = TPeriode::NumeroAnneeComplete(base_);
  int rang = AvecOption("NUMEROPERIODE") ? 0 : 1;
  for (const auto& calendrier : periodes_)
    for (const std::uint32_t p : calendrier) {
      // The rank advances on every period, matching or not, so at most one of them equals the row
      // and no break is needed.
      if (rang++ != ligne) continue;
      SemainesPeriode = TPeriode::GetDomaine(base_, p);
      Periode = p;
    }
  // Remembered apart from the row, so that the same period can be found again when another kind
  // numbers its rows differently.
  periodeSouvenue_ = Periode;
  semainesSouvenues_ = SemainesPeriode;
}

bool TModeleExportationEnColonnes::VerifierPeriode(std::string& message) const {
  message.clear();
  // A base without periods passes, as there would be nothing to choose.
  if (!AvecOption("NUMEROPERIODE") || LignePeriode >= 0 || !AvecPeriodes()) return true;
  message = TexteTraduit("FicExportChoisirPeriode");
  return false;
}

// ---- File, preview and export ----------------------------------------------------------

std::string TModeleExportationEnColonnes::ProposerNomFichier(const std::string& courant) const {
  // Only the folder of the current name is kept; its file name is replaced by the kind's default.
  // "/d/old.TXT" thus still proposes a file in "/d".
  std::filesystem::path dossier = std::filesystem::path(courant).parent_path();
  if (dossier.empty()) dossier = Dossier;
  if (dossier.empty() && base_ != nullptr) dossier = std::filesystem::path(base_->GetChemin()).parent_path();
  std::string nom;
  if (genre_ != nullptr) genre_->NomFichierParDefaut(nom);
  nom += Format == TFormatExport::DBase ? ".DBF" : ".TXT";
  return (dossier / nom).string();
}

void TModeleExportationEnColonnes::TransmettreOptions() {
  // Needs a current kind; both callers check it first. The options are set only where the kind has
  // them, and must be in place before the run.
  genre_->DefinirColonnes(Choisies);
  if (AvecOption("NOMSCOMPLETS")) genre_->Options->Modifier("NOMSCOMPLETS", ValeurPropBooleen(NomsComplets ? 1 : 0));
  if (AvecOption("SEPARATEURRESSOURCE"))
    genre_->Options->Modifier("SEPARATEURRESSOURCE", ValeurPropChaine(SeparateurRessource));
  if (AvecOption("NUMEROPERIODE")) genre_->Options->Modifier("NUMEROPERIODE", ValeurPropCardinal(Periode));
}

TPossede<TSourceExport> TModeleExportationEnColonnes::CreerSource(platform::TFlux* flux, bool apercu) {
  TPossede<TSourceExport> sink;
  if (Format == TFormatExport::Texte) {
    // In the preview a tab is shown as '>', while the file gets the real tab.
    auto* t = Creer<TSourceExportTxtConfigurationExterne>(flux, apercu && Separateur == '\t' ? '>' : Separateur);
    t->AvecEntete = AvecEntete;
    sink.reset(t);
  } else if (Format == TFormatExport::DBase && !apercu) {
    sink.reset(Creer<TSourceExportDBaseConfigurationExterne>(flux));
  } else {
    // Serves the fixed-width format and also the preview of a dBase export, which is shown as text
    // columns with the header forced on.
    auto* f = Creer<TSourceExportTxtColonnesFixesConfigurationExterne>(flux);
    f->AvecEntete = AvecEntete || Format == TFormatExport::DBase;
    sink.reset(f);
  }
  return sink;
}

std::vector<std::string> TModeleExportationEnColonnes::Apercu() {
  std::vector<std::string> lignes;
  if (genre_ == nullptr) return lignes;
  platform::TFluxMemoire flux;
  auto sink = CreerSource(&flux, true);
  TransmettreOptions();
  (void)ExporterSansModifierBase(base_, *genre_, *sink, nullptr, nullptr);
  const auto& octets = flux.Octets();
  // The sink's bytes are ANSI, so they are converted before being cut into lines.
  const std::string texte = platform::DepuisAnsi(std::string(octets.begin(), octets.end()));
  for (std::size_t debut = 0; debut < texte.size();) {
    std::size_t fin = texte.find("\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    lignes.push_back(texte.substr(debut, fin - debut));
    // Skips the two characters of the line end. "a\r\nb\r\n" gives "a" and "b": the position then
    // reaches 6, the size, and no empty last line is added.
    debut = fin + 2;
  }
  return lignes;
}

int TModeleExportationEnColonnes::Exporter(const std::string& chemin,
                                           const std::function<bool(const std::string& question)>& question) {
  if (genre_ == nullptr) return -1;
  std::error_code ec;
  if (std::filesystem::exists(chemin, ec) &&
      (!question || !question(Formater(TexteTraduit("FicExporUnFichierExisteDeja"), {std::string("\r\n")}))))
    return -1;
  // Created only after the question is answered, so a refusal leaves files, options and the
  // remembered folder untouched.
  TFichierSortie fichier;
  auto sink = CreerSource(fichier.Flux(), false);
  TransmettreOptions();
  const std::string classe = genres_[static_cast<std::size_t>(indice_)].Classe;
  TPossede<TProprietes> sac;
  if (options_ != nullptr) {
    // The kind's bag is taken out of the options for the run, or created at the first export, so
    // that there is somewhere to keep the column order.
    sac = options_->Extraire(classe);
    if (!sac) sac = CreerPossede<TProprietes>();
  }
  // Puts the bag back on every way out, including an exception during the run or the save. It
  // holds a reference, so it returns whatever the bag pointer owns at that moment, and it must be
  // declared after that pointer to be destroyed before it.
  struct TRendu {
    TProprietes* options;
    const std::string& classe;
    TPossede<TProprietes>& sac;
    ~TRendu() {
      if (options != nullptr && sac) options->Ajouter(classe, ValeurPropProprietes(std::move(sac)));
    }
  } rendu{options_, classe, sac};
  const int ecrits = ExporterSansModifierBase(base_, *genre_, *sink, nullptr, options_ != nullptr ? &sac : nullptr);
  // For dBase the suffix is added to the full name: "x.DBF" gives "x.DBF.BAK". The other formats
  // pass an empty name.
  fichier.Enregistrer(chemin, Format == TFormatExport::DBase ? chemin + ".BAK" : std::string());
  // Reached only when the save did not throw, so a failed export does not change the remembered
  // folder.
  Dossier = std::filesystem::path(chemin).parent_path().string();
  return ecrits;
}

void TModeleExportationEnColonnes::Fermer() {
  if (options_ == nullptr) return;
  (void)options_->Extraire("OPTIONS");
  // The old "OPTIONS" was removed just above, so this fresh bag replaces it whole. The keys must
  // match those read when the bag is set; the per-kind bags beside it are not touched.
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("EXPORTNOMSCOMPLETS", ValeurPropBooleen(NomsComplets ? 1 : 0));
  sac->Ajouter("AVECENTETE", ValeurPropBooleen(AvecEntete ? 1 : 0));
  sac->Ajouter("CHEMINPARDEFAUT", ValeurPropChaine(Dossier));
  sac->Ajouter("SEPARATEUR", ValeurPropChaine(std::string(1, Separateur)));
  sac->Ajouter("SEPARATEURRESSOURCE", ValeurPropChaine(SeparateurRessource));
  sac->Ajouter("CLASSSOURCEEXPORT", ValeurPropChaine(NomClasseSource(Format)));
  options_->Ajouter("OPTIONS", ValeurPropProprietes(std::move(sac)));
}

}  // namespace brevanor
