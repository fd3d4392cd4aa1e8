#pragma once

/// Declares a function that the game's web page gives the module, from the page's JavaScript object `module`.
#define PAGE_IMPORT(module, name) __attribute__((import_module(module), import_name(name)))

/// Defines a function that the game's web page calls.
#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(name)))
