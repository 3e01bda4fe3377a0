/*
 * Checks and writes the SCONET student file: setters test each value against the record's field
 * table, Verifier judges a whole record, and the base writes guardians and students under one XML
 * root. A refused value leaves an error on its field, which the validity tests take into account
 * later. Guardians must already be in their table when a student is verified, because the student
 * looks them up by identifier and, on passing, raises a count stored on them.
 */
#include "exchange/xmlexport/ArticlesExportSconet.h"

#include <cstdio>
#include <vector>

#include "kernel/Champs.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
// Derived at compile time from the field tables, so a field added there is published without a
// second list to keep in step.
constexpr auto champsPersonneExport = sconetexport::Proprietes(TArticlePersonneExportSCONET::Champs);
constexpr auto champsEleveExport = sconetexport::Proprietes(TArticleEleveExportSCONET::Champs);
}  // namespace

BV_DEFINIR_ARTICLE(TArticleExportSCONET, TArticleExportXML, {})
BV_DEFINIR_ARTICLE(TArticlePersonneExportSCONET, TArticleExportSCONET, champsPersonneExport)
BV_DEFINIR_ARTICLE(TArticleEleveExportSCONET, TArticleExportSCONET, champsEleveExport)
BV_DEFINIR_CLASSE(TBaseExportElevesSCONET, TBaseExportSCONET)

// --- What the records share -------------------------------------------------------------

const TChampExportSconet* TArticleExportSCONET::DeclarationChamp(std::int32_t champ) const {
  // Testing champ >= 1 first keeps a negative number from becoming a huge index. With the 15
  // guardian fields, 15 gives entry 14, while 0 and 16 give nullptr. The pointer outlives d, which
  // only views the static table.
  const auto d = Declaration();
  return champ >= 1 && static_cast<std::size_t>(champ) <= d.size() ? &d[static_cast<std::size_t>(champ - 1)] : nullptr;
}

void TArticleExportSCONET::SetTexte(std::int32_t champ, const std::string& texte) {
  const TChampExportSconet* d = DeclarationChamp(champ);
  const std::size_t n = platform::NombreCaracteres(texte);
  // An empty text passes whatever the minimum, so presence is left to Verifier. ID_National, with
  // both limits at 11, refuses 10 characters but accepts none at all.
  if (d != nullptr && n > 0 && (n < d->Min || (d->Max > 0 && n > d->Max))) {
    ErreurChamp(champ);
    return;
  }
  SetString(champ, texte);
}

void TArticleExportSCONET::SetIdentifiant(std::int32_t champ, std::int64_t valeur) {
  // The 64-bit parameter lets a negative value be caught before the cast, where -1 would become
  // 4294967295.
  if (valeur < 0 || valeur > MaxIdentifiantSconet) {
    ErreurChamp(champ);
    return;
  }
  SetCardinal(champ, static_cast<std::uint32_t>(valeur));
}

void TArticleExportSCONET::SetDate(std::int32_t champ, double date) {
  // Written as a negation so that NaN is refused too; date <= 0 would let it through.
  if (!(date > 0)) {
    ErreurChamp(champ);
    return;
  }
  SetTDateTime(champ, date);
}

// The boolean property alone cannot tell false from never set, so its state field must be written
// with it: both getters below read only the state.
void TArticleExportSCONET::SetBooleenSconet(std::int32_t champ, bool valeur) {
  SetBooleen(champ, valeur);
  if (const TChampExportSconet* d = DeclarationChamp(champ); d != nullptr && d->Valeur == VS_Booleen)
    SetCardinal(d->Etat, valeur ? 2u : 1u);
}

bool TArticleExportSCONET::GetBooleenSconet(std::int32_t champ) const {
  const TChampExportSconet* d = DeclarationChamp(champ);
  return d != nullptr && d->Valeur == VS_Booleen && GetCardinal(d->Etat) == 2;
}

std::string TArticleExportSCONET::ValeurTexte(std::int32_t champ) {
  const TChampExportSconet* d = DeclarationChamp(champ);
  if (d == nullptr) return TArticleExportXML::ValeurTexte(champ);
  switch (d->Valeur) {
    case VS_Booleen: {
      const std::uint32_t etat = GetCardinal(d->Etat);
      // State 1 gives "0" and state 2 gives "1". Zero is tested first because the unsigned
      // subtraction would wrap.
      return etat == 0 ? std::string() : std::to_string(etat - 1);
    }
    case VS_Etat:
      return {};
    case VS_Date: {
      const double date = GetTDateTime(champ);
      return date > 0 ? TexteDateSconet(date) : std::string();
    }
    default:
      return TArticleExportXML::ValeurTexte(champ);
  }
}

// --- Guardians --------------------------------------------------------------------------

void TArticlePersonneExportSCONET::DeclarerIndex(TTable* table) {
  // Both the students' guardian lookup and the export order depend on this index.
  table->AjouterIndex(NomIndexIdentifiant, {{Id_Prv_Per}}, ruiCleUnique);
}

bool TArticlePersonneExportSCONET::Verifier() {
  VerifierObligatoires({Id_Prv_Per, Code_Civilite, Nom, Prenom, Code_Situation, Code_Profession});
  return EstValide();
}

// --- Students ---------------------------------------------------------------------------

void TArticleEleveExportSCONET::DeclarerIndex(TTable* table) {
  // The unique key holds name, first name and birth date together, so namesakes born on different
  // days can coexist.
  table->AjouterIndex(NomIndexNomPrenomDate, {{Nom}, {Prenom}, {Date_Naiss}}, ruiCleUnique);
  table->AjouterIndex(NomIndexIdentifiant, {{ID_Prv_Ele}}, ruiCleUnique);
}

bool TArticleEleveExportSCONET::Verifier() {
  const bool enFrance = ValeurTexte(Code_Pays) == TAdresseExportSconet::CodePaysFrance;
  bool reussi = VerifierObligatoires({ID_Prv_Ele, Nom, Prenom, Code_Pays_Nat, Date_Naiss, Code_Sexe, Code_Pays,
                                      Adhesion_Transport, Code_Regime, Doublement, Responsables_Eleve,
                                      Etablissement_An_Dernier, enFrance ? Code_Commune_Insee_Naiss : Ville_Naiss});
  auto* responsables = Bloc<TResponsablesEleveExportSconet>(Responsables_Eleve);
  // A missing block is already covered by the required fields above; only a block that exists but
  // is empty needs its own error here.
  if (responsables == nullptr || responsables->Nombre() == 0) {
    if (responsables != nullptr) ErreurChamp(Responsables_Eleve);
    return false;
  }
  TTableExportXML* eleves = TableExport();
  auto* base = eleves != nullptr ? dynamic_cast<TBaseExportElevesSCONET*>(eleves->GetBase()) : nullptr;
  TTableExportXML* personnes = base != nullptr ? base->GetPersonnes() : nullptr;
  // Without a student base or its guardians' table, index stays IndexOrdreAucun, no lookup is made
  // and each guardian is refused below.
  const std::int32_t index =
      personnes != nullptr ? personnes->NumeroIndex(TArticlePersonneExportSCONET::NomIndexIdentifiant) : IndexOrdreAucun;
  std::vector<std::int32_t> trouves;
  for (std::int32_t i = 0; i < responsables->Nombre(); ++i) {
    std::int32_t numero = MaxInt;
    if (index != IndexOrdreAucun) {
      // The search needs a record as its key, so a transient guardian is filled with the
      // identifier alone. Rechercher gives a rank within the index, which PositionSelonIndex turns
      // into a record number. Only etat 0 means found; starting at 2, and numero at MaxInt, makes
      // any other outcome a missing guardian.
      TPossede<TArticle> cle(TArticle::CreerArticleTransitoire(TArticlePersonneExportSCONET::ClasseStatique(), nullptr,
                                                               MaxInt));
      cle->SetCardinal(TArticlePersonneExportSCONET::Id_Prv_Per, responsables->Entree(i).Identifiant);
      std::uint8_t etat = 2;
      const std::int32_t rang = personnes->Rechercher(cle.get(), index, etat);
      if (etat == 0) numero = personnes->PositionSelonIndex(rang, index);
      cle.release()->Liberer();
    }
    TArticle* personne = numero != MaxInt ? personnes->ArticleDeNumero(numero) : nullptr;
    if (personne == nullptr) {
      ErreurChamp(Responsables_Eleve);
      reussi = false;
      continue;
    }
    const auto numeroPersonne = static_cast<std::int32_t>(personne->GetCardinal(ChampNumeroArticleTableQo));
    const std::string classePersonne(TArticlePersonneExportSCONET::ClasseStatique().Nom());
    bool refuse = false;
    if (i == 0 && personne->GetObjet(TArticlePersonneExportSCONET::Adresse) == nullptr) {
      // This error names the guardian, but its code equals OptionScolariteActive, which EstValide
      // tolerates. The ResponsableRefuse error that follows is the one that counts against the
      // student.
      AjouterErreur(Creer<TErreurExportXML>(classePersonne, numeroPersonne, codesexport::AdresseResponsableManquante,
                                            "Adresse des responsables"));
      ErreurChamp(codesexport::ResponsableRefuse);
      refuse = true;
    }
    if (!refuse && !responsables->APourLien(i)) {
      AjouterErreur(Creer<TErreurExportXML>(classePersonne, numeroPersonne, codesexport::LienParenteManquant,
                                            "Lien de parenté"));
      ErreurChamp(codesexport::ResponsableRefuse);
      refuse = true;
    }
    // The loop goes on after a refusal so that the remaining guardians are checked and reported in
    // the same pass.
    if (refuse) reussi = false;
    else trouves.push_back(numero);
  }
  // Only a student who passes counts on its guardians: a guardian whose students are all
  // refused is not written.
  if (reussi && EstValide())
    for (std::int32_t numero : trouves) {
      // The count is changed on a separately obtained record and stored by Modifier; a count of 1
      // becomes 2. Each successful call adds one, so verifying the same student again counts it
      // again.
      TPossede<TArticle> copie(personnes->ArticleDeNumero(numero, true));
      if (copie == nullptr) continue;
      copie->SetCardinal(TArticlePersonneExportSCONET::_NbreElevesValideACharge,
                         copie->GetCardinal(TArticlePersonneExportSCONET::_NbreElevesValideACharge) + 1);
      TPossede<TErreur> erreur(copie->Modifier());
      copie.release()->Liberer();
    }
  return reussi;
}

bool TArticleEleveExportSCONET::EstValide() const {
  const TListeErreursExportXML* erreurs = Erreurs();
  if (erreurs == nullptr) return true;
  const auto niveau0 = erreurs->ErreursDuNiveau(NiveauErreur);
  if (!niveau0) return true;
  // One error outside the four tolerated codes is enough to invalidate the student;
  // ResponsableRefuse is not among them.
  for (const TErreurExportXML* e : *niveau0)
    if (e->NumeroChamp != Scolarite_Active && e->NumeroChamp != codesexport::OptionAnDernier &&
        e->NumeroChamp != codesexport::OptionScolariteActive && e->NumeroChamp != codesexport::ScolariteAnDernier)
      return false;
  return true;
}

// --- The file ---------------------------------------------------------------------------

void TBaseExportElevesSCONET::DeclarerTables() {
  // Each IndexOrdre is set after its table is declared, because the index number is asked of the
  // table itself.
  try {
    Personnes = DeclarerTable(TArticlePersonneExportSCONET::ClasseStatique(), "PERSONNES", "PERSONNE");
    Personnes->IndexOrdre = Personnes->NumeroIndex(TArticlePersonneExportSCONET::NomIndexIdentifiant);
    Eleves = DeclarerTable(TArticleEleveExportSCONET::ClasseStatique(), "ELEVES", "ELEVE");
    Eleves->IndexOrdre = Eleves->NumeroIndex(TArticleEleveExportSCONET::NomIndexNomPrenomDate);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Echec de l'initialisation des tables : ") + e.what());
  }
}

void TBaseExportElevesSCONET::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  const platform::TElementXml racine = f.CreerRacine("IMPORT_ELEVES");
  f.DefinirAttribut("VERSION", GetVersion());
  // New nodes go under the current node, so it is moved into PARAMETRES here and back to the root
  // before DONNEES, which makes the two siblings.
  f.SetNoeudCourant(f.AjouterNoeud("PARAMETRES", {}));
  f.AjouterNoeud("UAJ", GetUAJ());
  f.AjouterNoeud("ANNEE_SCOLAIRE", std::to_string(GetAnneeScolaire()));
  const platform::TDateHeure& d = GetDateImport();
  char date[16];
  // The remainders bound the width to ten characters plus the terminator, within the 16 bytes: 5
  // March 2024 gives "05/03/2024". Dates inside the records use another format.
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.Jour % 100, d.Mois % 100, d.Annee % 10000);
  f.AjouterNoeud("DATE_IMPORT", date);
  f.AjouterNoeud("NUM_ENVOI", std::to_string(GetNumeroEnvoi()));
  f.AjouterNoeud("LOGICIEL", GetLogiciel());
  f.SetNoeudCourant(racine);
  const platform::TElementXml donnees = f.AjouterNoeud("DONNEES", {});
  f.SetNoeudCourant(donnees);
  formatter->EcrireObjet(Personnes, &TFSExportXML::ClasseStatique());
  // Writing the guardians may move the current node, so it is put back for ELEVES to land beside
  // PERSONNES.
  f.SetNoeudCourant(donnees);
  formatter->EcrireObjet(Eleves, &TFSExportXML::ClasseStatique());
  f.SetNoeudCourant(racine);
}

}  // namespace brevanor
