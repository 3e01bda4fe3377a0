#include "exchange/gradebook/ExportationNotes.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Resultat.h"
#include "exchange/gradebook/ExportNotes.h"
#include "exchange/gradebook/IniNotes.h"
#include "model/establishment/GroupesCours.h"
#include "model/establishment/RepartitionCours.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/settings/Reglages.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr std::uint8_t genreQuestion = 1, boutonsOuiNon = 1 | 2;
constexpr std::int32_t reponseOui = 6;

// The base's export settings record, and whether its automatic export is on.
std::vector<std::uint8_t> parametresExport(TContexteApplication& contexte) {
  const TypeInfosBase* infos = InfosBases(contexte, contexte.NumeroBaseCourante());
  if (infos == nullptr) return {};
  const auto bloc = BlocReglages(*infos, ProprietaireBlocTache(GenreParametresTache::Export));
  return {bloc.begin(), bloc.end()};
}

// The automatic export switched off through its settings order.
void desactiverExportAutomatique(TContexteApplication& contexte, std::vector<std::uint8_t> parametres) {
  parametres.resize(TailleParametresTache(GenreParametresTache::Export), 0);
  parametres[0] = 0;
  TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&contexte, "TOrdreModifierParametresExportSurModele"));
  if (!ordre) return;
  DefinirModele(*ordre, parametres);
  TPossede<TResultat> resultat(ordre->Executer());
}

}  // namespace

TExportation::TExportation(TContexteApplication& contexte, std::uint8_t genre) : Contexte(contexte), Genre(genre) {
  DefinirDateValidite(Contexte.Maintenant());
}

void TExportation::DefinirDateValidite(double date) {
  Date = date;
  if (const TypeInfosBase* infos = InfosBases(Contexte, Contexte.NumeroBaseCourante()))
    if (infos->DebutAnnee() <= infos->FinAnnee()) Date = std::clamp(date, infos->DebutAnnee(), infos->FinAnnee());
}

std::string TExportation::DossierParDefaut() const {
  TNetBase* base = Contexte.BaseCourante();
  if (base == nullptr) return {};
  return std::filesystem::path(base->GetChemin()).parent_path().string();
}

TResultatExportationNotes TExportation::Exporter() {
  TResultatExportationNotes r;
  auto* base = dynamic_cast<TNetBaseZoK*>(Contexte.BaseCourante());
  if (Genre != GenreExportationNotes || base == nullptr) {
    r.Erreur = TexteTraduit("ExportNotesSansBase");
    return r;
  }
  std::error_code ec;
  if (Dossier.empty() || !std::filesystem::is_directory(Dossier, ec)) {
    r.Erreur = Formater(TexteTraduit("ExportNotesDossierIncorrect_S"), {Dossier});
    return r;
  }
  // The folder holds the files of another base while this one exports on its own: the user
  // keeps that base's files (the automatic export goes off, the base is saved) or replaces them.
  const std::string courante = base->GetChemin();
  const std::string precedente = LireIniNotes(Dossier);
  const std::vector<std::uint8_t> parametres = parametresExport(Contexte);
  if (!parametres.empty() && parametres[0] != 0 && precedente != NomBaseIniInconnu && precedente != courante) {
    const std::string texte =
        Formater(TexteTraduit("WinExportation/MessagePourChangerActivation"), {precedente, courante});
    if (AfficherMessageDonnees(&Contexte, texte, genreQuestion, boutonsOuiNon,
                               TexteTraduit("WinExportation/TitrePourChangerActivation")) != reponseOui) {
      desactiverExportAutomatique(Contexte, parametres);
      TPossede<TResultat> enregistrement(base->Enregistrer());
      if (enregistrement) r.Erreur = enregistrement->Message();
      r.Interrompu = true;
      return r;
    }
  }
  if (std::string m = EcrireIniNotes(Dossier, courante); !m.empty()) {
    r.Erreur = Formater(TexteTraduit("ExportNotesEcritureImpossible_SS"), {std::string(FichierIniNotes), m});
    return r;
  }

  const bool restriction = Etablissement >= 0;
  // Everything below is undone with the transaction, whatever happens.
  TTransactionGardee transaction(base->DebuterTransactionSansJournal());
  struct TAnnulation {
    TTransactionGardee& t;
    ~TAnnulation() { t.Annuler(); }
  } annulation{transaction};
  TSelectionAnneeEntiere selection(base);
  // The establishment exported made current for the run, its table's position kept.
  TPositionGardee positionEtablissement(TEtablissement::Table(base));
  if (restriction && TEtablissement::Table(base) != nullptr)
    (void)TEtablissement::Table(base)->AllerA(static_cast<std::uint32_t>(Etablissement));
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, base->GetNumero())) {
    std::vector<std::uint32_t> cours;
    for (const auto& [n, statut] : CoursAMarquer) cours.push_back(n);
    if (!cours.empty()) (void)ModifierEnumCours0(*facade, cours, 2);
  }
  (void)PreparerCoursFilsExportNotes(base, restriction);
  TPossede<TResultat> resultat(ExporterBaseVersDBase(Contexte, Dossier, restriction, Date));
  if (resultat) {
    r.Erreur = resultat->Message();
    return r;
  }
  r.Reussi = true;
  return r;
}

}  // namespace brevanor
