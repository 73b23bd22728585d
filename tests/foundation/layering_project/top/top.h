#pragma once
// A library above plain.
int top();
